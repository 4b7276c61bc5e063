#include "platform/engine/widgets/round_window.h"

#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {
namespace {

void FollowBelow(QQuickItem& item) {
  for (QQuickItem* child : item.childItems()) {
    if (!child->isVisible()) continue;
    if (auto* picture = qobject_cast<RawImage*>(child)) picture->FollowRoundWindow();
    FollowBelow(*child);
  }
}

// After everything has moved in a frame, the pictures learn where they now lie in the window.
class WindowKeeper : public Component {
 public:
  using Component::Component;

 protected:
  void LateUpdate() override { FollowBelow(*GetNode()); }
};

}  // namespace

RoundWindow::RoundWindow(QQuickItem* parent) : Node(parent) {
  // The square around the circle bounds what is drawn at all.
  setClip(true);
  new WindowKeeper(this);
}

}  // namespace valmora
