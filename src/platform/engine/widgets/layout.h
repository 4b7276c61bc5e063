// Components that arrange or hide nodes as the frame ends.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

// Lines up its node's shown children, and gives the node the implicit size of the line. It is for groups
// that code reads or replaces; elsewhere Qt's Column and Row place free nodes just as well.
class LayoutGroup : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool vertical MEMBER IsVertical)
  Q_PROPERTY(bool expand MEMBER Expands)
  Q_PROPERTY(double spacing MEMBER Spacing)
  Q_PROPERTY(double leftPadding MEMBER LeftPadding)
  Q_PROPERTY(double topPadding MEMBER TopPadding)
  Q_PROPERTY(double rightPadding MEMBER RightPadding)
  Q_PROPERTY(double bottomPadding MEMBER BottomPadding)

 public:
  using Component::Component;

  bool IsVertical = true;
  // The children share the whole rectangle equally instead of keeping their sizes.
  bool Expands = false;
  double Spacing = 0;
  double LeftPadding = 0;
  double TopPadding = 0;
  double RightPadding = 0;
  double BottomPadding = 0;

 protected:
  void LateUpdate() override;
};

// Makes its node invisible while it shows its back, so that two such nodes are the faces of one sheet.
// It owns the node's opacity.
class OneSided : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void LateUpdate() override;
};

}  // namespace valmora
