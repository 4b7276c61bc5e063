/*
 * Turns each frame's touches and wheel turn into swipe, zoom and pan events. One finger pans and
 * may end in a swipe, two fingers zoom, and the wheel zooms whatever the fingers do. Only the
 * single finger's starting point and time are kept between frames.
 */
#include "platform/engine/input/gestures.h"

#include <QLineF>
#include <cmath>

#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

// In layout units.
constexpr double kShortestSwipe = 120;
constexpr double kStretchPerNotch = 150;

constexpr auto kSlowestSwipe = 1s;

void Zoom(double distance_change, QPointF centre) {
  if (distance_change > 0) Gestures::WhileStretching.Raise({distance_change, centre});
  if (distance_change < 0) Gestures::WhilePinching.Raise({-distance_change, centre});
}

void Swipe(QPointF from, QPointF to) {
  const QPointF way = to - from;
  if (QLineF(from, to).length() < kShortestSwipe * Screen::CanvasScale()) return;
  // Equal distances count as vertical.
  if (std::abs(way.x()) > std::abs(way.y())) {
    (way.x() > 0 ? Gestures::OnSwipeRight : Gestures::OnSwipeLeft).Raise({from});
  } else {
    (way.y() > 0 ? Gestures::OnSwipeUp : Gestures::OnSwipeDown).Raise({from});
  }
}

}  // namespace

void GestureRecogniser::Update(const std::vector<Touch>& touches, const std::optional<WheelTurn>& wheel) {
  if (wheel) Zoom(wheel->notches * kStretchPerNotch * Screen::CanvasScale(), wheel->position);

  if (touches.size() == 1) {
    FollowOneFinger(touches[0]);
    return;
  }
  // Without this, a finger left over from a pinch could end as a swipe.
  first_position_.reset();
  if (touches.size() == 2) {
    const QLineF now(touches[0].position, touches[1].position);
    // Position minus delta is the place one frame ago. Fingers now 300 apart that moved 20 and 30
    // outwards were 250 apart, a stretch of 50.
    const QLineF before(now.p1() - touches[0].delta, now.p2() - touches[1].delta);
    Zoom(now.length() - before.length(), now.center());
  }
}

void GestureRecogniser::FollowOneFinger(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    first_position_ = touch.position;
    pressed_at_ = Clock::Now();
  }
  if (!touch.delta.isNull()) Gestures::WhilePanning.Raise({first_position_, touch.delta});
  // A canceled touch never swipes.
  if (touch.phase == TouchPhase::Ended && first_position_ && Since(pressed_at_) <= kSlowestSwipe) {
    Swipe(*first_position_, touch.position);
  }
}

}  // namespace valmora
