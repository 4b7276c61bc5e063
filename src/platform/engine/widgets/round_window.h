// A round window: the pictures below it show only inside the circle inscribed in it, a little darker at the
// rim, as through a lens. Each picture cuts itself in its shader. A layer would cost a pass of its own, and
// Qt draws the whole window a second time after every change inside a layer.
#pragma once

#include "platform/engine/scene/node.h"

namespace valmora {

class RoundWindow : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit RoundWindow(QQuickItem* parent = nullptr);
};

}  // namespace valmora
