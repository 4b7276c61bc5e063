// How the all-features screen's note is flipped, zoomed and panned.
#include "catalogue/all_signs/all_signs_scene.h"
#include "foundation/components/ui_utils.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// Canvas units for one screen pixel, for each axis. The reference canvas is upright, so landscape
// swaps its sides. A canvas 1000 units wide on a screen 500 pixels wide gives 2.
QPointF UnitsPerPixel(bool landscape) {
  const QSizeF canvas = landscape ? Screen::kReferenceCanvas.transposed() : Screen::kReferenceCanvas;
  return {canvas.width() / Screen::Width(), canvas.height() / Screen::Height()};
}

}  // namespace

// With one finger, front and back are the same touch, so the mean is its own position; with two it
// is their midpoint. Other counts leave the last value.
void AllSignsScene::OnBanknoteImagePointerDown() {
  const std::vector<Touch> touches = Input::Touches();
  if (touches.size() == 1 || touches.size() == 2) {
    _startTouchOnBanknoteImage = (touches.front().position + touches.back().position) / 2;
  }
}

void AllSignsScene::ListenToGestures() {
  Gestures::OnSwipeUp.Subscribe(this, &AllSignsScene::OnSwipeUp);
  Gestures::OnSwipeDown.Subscribe(this, &AllSignsScene::OnSwipeDown);
  Gestures::OnSwipeLeft.Subscribe(this, &AllSignsScene::OnSwipeLeft);
  Gestures::OnSwipeRight.Subscribe(this, &AllSignsScene::OnSwipeRight);
  Gestures::WhilePinching.Subscribe(this, &AllSignsScene::CallbackPinching);
  Gestures::WhileStretching.Subscribe(this, &AllSignsScene::CallbackStretching);
  Gestures::WhilePanning.Subscribe(this, &AllSignsScene::CallbackPanning);
}

// The sense of the turn depends on the side: a swipe down passes true, which gives the reverse
// animation from side "1" and the plain one from side "2".
void AllSignsScene::FlipBySwipe(const SwipeInfo& swipe, DisplayOrientation needed, bool reverses_the_front) {
  if (Imposer->ZoomCf() > 0 || !BeganOnTheNote(swipe.first_position) || Imposer->CurrentOrientation != needed)
    return;
  OnRotateButtonClick(BanknoteCanvas, (DataTransferer::TransferObject.Side == "1") == reverses_the_front);
}

void AllSignsScene::ZoomBnk(const ZoomInfo& zoom, bool isStretching) {
  if (_isMenuOpened || Description->IsShow || CloseModificationsListBtn->IsActive()) return;
  const double before = Imposer->ZoomCf();
  const double change = zoom.distance_change * UnitsPerPixel(Imposer->IsHorisontal()).y();
  Imposer->SetZoomCf(isStretching ? before + change : before - change);

  // The note grows around the centre of the pinch.
  const QPointF centre = UiUtils::GetPositionOnUi(zoom.centre, *SceneManager::FindNode("CanvasScreen"),
                                                  *Imposer->CanvasTouchContent);
  // Zooming by z moves each edge out by z, so a point at fraction f moves by 2z(f - 0.5), which is
  // taken off the pan. With z = 100 and f = 0.75 that is 50. The gain is read back after clamping,
  // so at the zoom limit the note does not drift.
  Imposer->SetDelta(Imposer->Delta() - 2 * (Imposer->ZoomCf() - before) * (centre - QPointF(0.5, 0.5)));
  Imposer->UpdateBnkOffsets();
}

// Has no effect on an unzoomed note, since the imposer then clamps the pan to zero.
void AllSignsScene::CallbackPanning(const PanInfo& pan) {
  if (!pan.first_position || !BeganOnTheNote(*pan.first_position)) return;
  const QPointF scale = UnitsPerPixel(Imposer->IsHorisontal());
  Imposer->SetDelta(Imposer->Delta() + QPointF(pan.delta.x() * scale.x(), pan.delta.y() * scale.y()));
  Imposer->UpdateBnkOffsets();
}

bool AllSignsScene::BeganOnTheNote(QPointF first_position) const {
  return IsSamePress(_startTouchOnBanknoteImage, first_position);
}

}  // namespace valmora
