/*
 * Pure arithmetic behind the carousel's drag: scaling pixels, choosing the axis, and picking where
 * a release comes to rest and how fast it gets there.
 */
#include "shell/main_screen/carousel_motion.h"

#include <algorithm>
#include <cmath>

namespace valmora::Carousel {

float GetAspectRatioCf(QSizeF screen) {
  const auto [least, most] = std::minmax({1440 / screen.width(), 2560 / screen.height()});
  return static_cast<float>(least + (most - least) * 0.5625);
}

float Along(QVector2D movement, bool landscape) {
  const float along = landscape ? movement.y() : movement.x();
  const float across = landscape ? movement.x() : movement.y();
  return std::abs(along) < std::abs(across) ? 0 : along;
}

float FlickTarget(float position, float drag_start, bool forwards) {
  const float direction = forwards ? 1 : -1;
  const float target = std::trunc(position + direction);
  // Truncation goes towards zero, so one side can overshoot: from -1.7 forwards it gives 0, two
  // away from a start of -2, and is pulled back to -1.
  return (target - drag_start) * direction > 1.01f ? target - direction : target;
}

float SnapTarget(float position) {
  const float below = std::floor(position);
  return position - below < 0.5f ? below : below + 1;
}

float AnimationSpeed(float from, float to) { return 1 / std::clamp(std::abs(from - to), 0.1f, 1.0f); }

}  // namespace valmora::Carousel
