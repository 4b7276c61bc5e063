/*
 * Drives the lens each frame, either on its own path or after a touch. Update picks one of the two
 * by the auto-move flag, and both ways end in MoveTo, which places the lens and the enlarged copy
 * together. Path keeps the target of the wandering and the limits of the frame.
 */
#include "catalogue/demonstrations/loupe_script.h"

#include "foundation/components/ui_utils.h"
#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

constexpr std::chrono::seconds kViewTime = 15s;

}  // namespace

// Going on restarts the viewing time. The screen hears of the end before the flag changes, so
// IsPause still gives the old value during that call.
void LoupeScript::SetIsPause(bool pause) {
  if (!pause) play_start_time_ = Clock::Now();
  if (pause && SignInfoScreen) SignInfoScreen->OnAnimationEnds();
  is_pause_ = pause;
}

void LoupeScript::SetIsAutoMove(bool auto_move) {
  SetIsPause(false);
  is_auto_move_ = auto_move;
}

void LoupeScript::CenterLoupe() { MoveTo(Path.Centre()); }

void LoupeScript::OnPointerDown() {
  if (!is_auto_move_) is_move_ = true;
}

void LoupeScript::Start() { SetIsPause(false); }

void LoupeScript::Update() {
  if (is_auto_move_) {
    if (!is_pause_) Wander();
  } else if (is_move_) {
    FollowFinger();
  }
}

void LoupeScript::Wander() {
  // Whole seconds are compared, so 15.9 s counts as 15 and the pause comes at 16 s.
  if (std::chrono::floor<std::chrono::seconds>(Since(play_start_time_)) > kViewTime) SetIsPause(true);
  // A stronger lens goes slower: at a magnification of 6 the speed is halved.
  const float speed = ScaleValue ? MoveSpeed * 3 / ScaleValue->x() : MoveSpeed;
  MoveTo(Path.Wander(CanvasLoupe->AnchoredPosition(), Clock::DeltaTime() * speed));
}

void LoupeScript::FollowFinger() {
  const std::optional<Touch> touch = TouchManager::GetOneTouch();
  // Once there is no single touch the drag is over, and another OnPointerDown must start it again.
  is_move_ = touch.has_value();
  if (!is_move_) return;
  IsActionHappen = true;

  QSizeF reference(ScreenWidth, ScreenHeight);
  if (IsLandscape(Screen::Orientation())) reference.transpose();
  const QPointF origin = CanvasLoupe->ToScreen({});
  // Subtracting the mapped origin leaves a pure movement, without the lens's own place.
  QPointF way =
      (CanvasLoupe->ToScreen(touch->delta) - origin) / SignPictureScale.x() / CanvasLoupe->LocalScale().x();
  way.rx() *= reference.width() / Screen::Width();
  way.ry() *= reference.height() / Screen::Height();

  const Node* note = CanvasLoupe->ParentNode();
  MoveTo(
      Path.Drag(CanvasLoupe->AnchoredPosition(), note->FromScreen(origin + way) - note->FromScreen(origin)));
}

void LoupeScript::MoveTo(QPointF position) {
  CanvasLoupe->SetAnchoredPosition(position);
  // An empty image would make the pivot a division by zero. Otherwise x = 50 on a width of 200
  // gives 0.25.
  if (CanvasScaledImage->size().isEmpty()) return;
  CanvasScaledImage->SetPivot(
      {position.x() / CanvasScaledImage->width(), position.y() / CanvasScaledImage->height()});
}

}  // namespace valmora
