/*
 * Reads the touches and turns one finger's movement into changes of Gallery->CurrentPosition.
 * Update passes the touch to OnPanning, which starts a drag once the finger has moved far enough,
 * moves the carousel, and on release picks a whole item to go to. ShiftTo then plays a clip that
 * drives MoveValue, and Update interpolates along shift_ until OnAnimationEnds clears it. While
 * the clip runs, OnPanning ignores the finger.
 */
#include "shell/main_screen/gallery_input_controller.h"

#include <cmath>

#include "foundation/components/ui_utils.h"
#include "foundation/navigation/app_helps_controller.h"
#include "platform/base/numbers.h"
#include "platform/engine/device/screen.h"
#include "shell/main_screen/carousel_motion.h"
#include "shell/main_screen/first_scene_controller.h"

namespace valmora {
namespace {

// Only the end of a drag counts towards a flick.
constexpr auto kFlickTime = 500ms;

}  // namespace

void GalleryInputController::Start() {
  aspect_ratio_cf_ = Carousel::GetAspectRatioCf(QSizeF(Screen::Width(), Screen::Height()));
}

void GalleryInputController::Update() {
  if (AppHelpsController::IsViewHelps) return;
  if (Gallery->FirstSceneController->AutoDetectLoadController->IsWarningActivated) {
    is_click_ = false;
    return;
  }

  const std::vector<Touch> touches = Input::Touches();
  if (touches.empty()) {
    is_move_by_one_ = false;
    // The exchange clears the flag before the click is handled, so one tap opens a note once.
    if (std::exchange(is_click_, false)) OnElementClick();
  } else if (touches.size() == 1) {
    const Touch& touch = touches.front();
    if (!IsTouchInRectTransform(touch.position, SwipeAreaTransform)) return;
    OnPanning(touch.position, touch.phase, QVector2D(touch.delta));
  } else {
    is_click_ = false;
  }

  if (IsMoveByAnim && shift_) Gallery->CurrentPosition = std::lerp(shift_->before, shift_->after, MoveValue);
}

void GalleryInputController::OnPanning(QPointF position, TouchPhase phase, QVector2D delta) {
  if (IsMoveByAnim || is_move_by_one_) return;
  gathered_ += delta;
  // Began tries even with start_position_ set, because a flick leaves it behind; TryStartDrag then
  // replaces or clears it.
  if (phase == TouchPhase::Began || (phase == TouchPhase::Moved && !start_position_)) TryStartDrag(position);
  if (!start_position_) return;

  Drag(delta);
  const bool released = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  // Drag drops start_position_ when it has gone a whole item, and then there is nothing left to
  // settle.
  if (released && start_position_) OnInputFinished();
}

void GalleryInputController::TryStartDrag(QPointF position) {
  if (std::max(std::abs(gathered_.x()), std::abs(gathered_.y())) < Input::DragThreshold()) {
    if (IsTouchInRectTransform(position, ClickAreaTransform)) is_click_ = true;
    start_position_.reset();
    return;
  }
  start_position_ = Gallery->CurrentPosition;
  panning_events_.clear();
}

void GalleryInputController::Drag(QVector2D delta) {
  is_click_ = false;
  gathered_ = {};
  panning_events_.push_back({delta, Clock::Now()});

  float position = Gallery->CurrentPosition + GetShiftValue(delta);
  const float start = RoundToEven(*start_position_);
  // With a start of 2, a step to 3.2 is held at 3 and the drag ends there.
  if (std::abs(position - start) > 1) {
    position = position > start ? start + 1 : start - 1;
    is_move_by_one_ = true;
    start_position_.reset();
  }
  Gallery->CurrentPosition = position;
}

void GalleryInputController::OnInputFinished() {
  QVector2D recent;
  for (const PanningEvent& step : panning_events_) {
    if (Since(step.CurrentDt) < kFlickTime) recent += step.DeltaValue;
  }
  // Along lets equal amounts pass as movement along the carousel, so they are ruled out here; that
  // includes no recent movement at all, which leads to a snap.
  const bool diagonal = std::abs(recent.x()) == std::abs(recent.y());
  const float flick = GetShiftValue(recent);
  if (!diagonal && std::abs(flick) > SwipeCf) {
    ShiftTo(Carousel::FlickTarget(Gallery->CurrentPosition, *start_position_, flick > 0));
  } else {
    ShiftTo(Carousel::SnapTarget(Gallery->CurrentPosition));
    start_position_.reset();
  }
}

void GalleryInputController::ShiftTo(float target) {
  // Must be filled before InitAnimSpeed, which reads both ends of the shift.
  shift_ = {Gallery->CurrentPosition, target};
  InitAnimSpeed();
  Animator->Play("ShiftAnimation");
}

void GalleryInputController::InitAnimSpeed() {
  Animator->Speed = Carousel::AnimationSpeed(shift_->before, shift_->after);
}

void GalleryInputController::OnAnimationEnds() {
  // Sets the exact target, whatever MoveValue the last interpolated step used.
  if (shift_) Gallery->CurrentPosition = shift_->after;
  shift_.reset();
}

void GalleryInputController::OnElementClick() const {
  if (GalleryElement* front = Gallery->TopElement()) front->OnClick();
}

float GalleryInputController::GetShiftValue(QVector2D delta) const {
  // With a ratio of 1.3333, SlowdownCf 0.25 and a step of 110, a movement of 330 pixels gives 330
  // * 1.3333 * 0.25 / 110 = 1 item.
  return Carousel::Along(delta, Gallery->IsHorisontal) * aspect_ratio_cf_ * SlowdownCf /
         Gallery->ScaledStepBetweenItems;
}

bool GalleryInputController::IsTouchInRectTransform(QPointF position, const Node* area) const {
  return QRectF(0, 0, 1, 1).contains(UiUtils::GetPositionOnUi(position, *ScreenRectTransform, *area));
}

}  // namespace valmora
