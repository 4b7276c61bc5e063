/*
 * Sizes the round window and its border alike, then either moves the drawn hand or answers a real
 * touch.
 */
#include "catalogue/demonstrations/touch_sign_demonstration.h"

#include "foundation/components/ui_utils.h"
#include "platform/engine/device/device.h"

namespace valmora {

void TouchSignDemonstration::Show(const Pose& pose) {
  // A static image has the full size; in the preview a factor of 0.5 turns 355 into 177.5.
  const float size = ImageMaxSize * (pose.IsImageStatic ? 1 : pose.TouchSignImageSize);
  Image->SetSizeDelta({size, size});
  Border->SetSizeDelta({size, size});
  Hand->SetActive(!pose.IsImageStatic);
  if (!pose.IsImageStatic) {
    const float way = HandMaxMoveValue * pose.TouchSignFingerPosition;
    Hand->SetSizeDelta(QPointF(HandWidth, HandHeight) * pose.TouchSignFingerScale);
    Hand->SetAnchoredPosition(HandMoveHorisontal ? QPointF(way, 0) : QPointF(0, way));
  } else if (IsFingerOnRelief()) {
    IsActionHappen = true;
    Device::Current().Vibrate();
  }
}

bool TouchSignDemonstration::IsFingerOnRelief() const {
  const std::optional<Touch> touch = TouchManager::GetOneTouch();
  if (!touch) return false;
  // Corners 0 and 2 are opposite, so they span the relief's rectangle on the screen, where the
  // touch is also measured.
  const std::array<QPointF, 4> corners = ReliefImage->ScreenCorners();
  return effects::TouchesRelief(TouchAreaImage, QRectF(corners[0], corners[2]), touch->position);
}

}  // namespace valmora
