// Turns the carousel with one finger: drags it by at most one item, flicks or snaps it on release, and
// opens the front note on a tap.
#pragma once

#include <QVector2D>

#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "shell/main_screen/gallery.h"

namespace valmora {

// One step of a drag.
struct PanningEvent {
  QVector2D DeltaValue;  // in pixels
  Clock::time_point CurrentDt;
};

class GalleryInputController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Gallery* gallery MEMBER Gallery)
  Q_PROPERTY(valmora::Animator* animator MEMBER Animator)
  Q_PROPERTY(valmora::Node* swipeAreaTransform MEMBER SwipeAreaTransform)
  Q_PROPERTY(valmora::Node* clickAreaTransform MEMBER ClickAreaTransform)
  Q_PROPERTY(valmora::Node* screenRectTransform MEMBER ScreenRectTransform)
  Q_PROPERTY(float slowdownCf MEMBER SlowdownCf)
  Q_PROPERTY(float swipeCf MEMBER SwipeCf)
  Q_PROPERTY(float moveValue MEMBER MoveValue)
  Q_PROPERTY(bool isMoveByAnim MEMBER IsMoveByAnim)

 public:
  Q_INVOKABLE void OnAnimationEnds();

  valmora::Gallery* Gallery = nullptr;
  valmora::Animator* Animator = nullptr;
  Node* SwipeAreaTransform = nullptr;
  Node* ClickAreaTransform = nullptr;
  Node* ScreenRectTransform = nullptr;
  float SlowdownCf = 0.25f;  // the drag's gain
  float SwipeCf = 0.15f;     // the least flick, in items

  // Driven by the "ShiftAnimation" clip.
  float MoveValue = 0;
  bool IsMoveByAnim = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Shift {
    float before;
    float after;
  };

  void OnPanning(QPointF position, TouchPhase phase, QVector2D delta);
  void TryStartDrag(QPointF position);
  void Drag(QVector2D delta);
  void OnInputFinished();
  void ShiftTo(float target);
  void InitAnimSpeed();
  void OnElementClick() const;

  // The carousel's turn, in items, for a finger's movement.
  float GetShiftValue(QVector2D delta) const;
  bool IsTouchInRectTransform(QPointF position, const Node* area) const;

  std::optional<Shift> shift_;
  std::optional<float> start_position_;  // held while a drag is under way
  std::vector<PanningEvent> panning_events_;
  QVector2D gathered_;  // since the last step of a drag
  float aspect_ratio_cf_ = 1;
  bool is_click_ = false;
  bool is_move_by_one_ = false;  // the drag went a whole item, and is over until the finger lifts
};

}  // namespace valmora
