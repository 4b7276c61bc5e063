// Swipes, pinches and pans anywhere on the screen, in pixels from its lower-left corner. The wheel pinches.
#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/engine/input/input.h"

namespace valmora {

struct SwipeInfo {
  QPointF first_position;
};

struct ZoomInfo {
  double distance_change;  // Never negative.
  QPointF centre;
};

struct PanInfo {
  std::optional<QPointF> first_position;  // Nothing for a finger that is left over from a pinch.
  QPointF delta;
};

namespace Gestures {

inline Event<const SwipeInfo&> OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;
inline Event<const ZoomInfo&> WhilePinching, WhileStretching;
inline Event<const PanInfo&> WhilePanning;

}  // namespace Gestures

// Raises the events above. For the engine.
class GestureRecogniser {
 public:
  void Update(const std::vector<Touch>& touches, const std::optional<WheelTurn>& wheel);

 private:
  void FollowOneFinger(const Touch& touch);

  std::optional<QPointF> first_position_;
  Clock::time_point pressed_at_;
};

}  // namespace valmora
