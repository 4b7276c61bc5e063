// Components that size their node after its parent.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

// Once, at the start.
class SetSizesFromParrent : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isRotate MEMBER IsRotate)

 protected:
  void Start() override;

 private:
  bool IsRotate = false;  // Width and height change places.
};

// Every frame: fills the parent's width, height or both, less a margin. The ratio gives the other side.
class SmartFit : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool fillWidth MEMBER FillWidth)
  Q_PROPERTY(bool fillHeight MEMBER FillHeight)
  Q_PROPERTY(double aspectRatio MEMBER AspectRatio)
  Q_PROPERTY(double margin MEMBER Margin)

 protected:
  void Update() override;

 private:
  bool FillWidth = false;
  bool FillHeight = false;
  double AspectRatio = 1;  // Height over width.
  double Margin = 0;
};

}  // namespace valmora
