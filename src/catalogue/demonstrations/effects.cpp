/*
 * Turns tilt, turn and light readings into opacities and positions, by arithmetic alone: no
 * function keeps state, so they can be called in any order. The fades are linear ramps, most of
 * them cut to the range from 0 to 1 by Share. ByTiltDirection and GrazingAlpha have no upper
 * limit. Movements start from a resource's resting position and scale its ranges by a signed share
 * of the tilt.
 */
#include "catalogue/demonstrations/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace valmora::effects {
namespace {

float Share(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Falls evenly from 1 at the centre to 0 at `half_width`, which must not be zero.
float Triangle(float distance, float half_width) { return Share(1 - std::abs(distance) / half_width); }

// Grows with the tilt, and fades 40 degrees from the nearest of the headings.
float NearHeading(float tilt, float turn, std::initializer_list<float> headings) {
  float window = 0;
  for (const float heading : headings) window = std::max(window, Triangle(turn - heading, 40));
  // Doubling gives full strength early: a tilt of 30 at 10 degrees from a heading yields 2 * 0.5 *
  // 0.75 = 0.75. A negative tilt yields 0.
  return std::min(2 * Share(tilt / 60) * window, 1.0f);
}

}  // namespace

AlphaPair ByTiltDirection(float tilt, float full_tilt) {
  return {std::max(-tilt, 0.0f) / full_tilt, std::max(tilt, 0.0f) / full_tilt};
}

AlphaPair LightBands(float face_up) {
  if (face_up > 0.9) return {0, 1};
  if (face_up > 0.6) return {(0.9f - face_up) / 0.3f, (face_up - 0.6f) / 0.3f};
  if (face_up > 0.4) return {1, 0};
  if (face_up > 0) return {face_up / 0.4f, 0};
  return {};
}

float GrazingAlpha(float tilt) { return std::max(std::abs(tilt) - 52.5f, 0.0f) / 22.5f; }

AlphaPair HalfTurnAlphas(float tilt, float turn) {
  // The turn isn't wrapped to one circle, so headings are repeated: 350 is near 360, not near 0.
  return {NearHeading(tilt, turn, {180, -180, 540, -540}), NearHeading(tilt, turn, {0, 360, -360})};
}

AlphaPair QuarterTurnAlphas(float tilt, float turn) {
  return {NearHeading(tilt, turn, {90, -90, 270, -270, 450, -450}),
          NearHeading(tilt, turn, {0, 180, -180, 360, -360})};
}

AlphaPair SideTurnAlphas(float turn) { return {Triangle(turn + 45, 45), Triangle(turn - 45, 45)}; }

AlphaPair CrossFade(float tilt) {
  const float share = TiltShare(tilt, kFullTilt);
  return {(1 + share) / 2, (1 - share) / 2};
}

float TiltShare(float tilt, float full_tilt) { return std::clamp(tilt / full_tilt, -1.0f, 1.0f); }

QPointF Moved(const SignResource& resource, QPointF share) {
  // Ranges are magnitudes and the share carries the sign: a move_min_x of 0.25 at a share of -0.5
  // moves by -0.125. An absent range means no movement.
  const auto& range_x = share.x() >= 0 ? resource.move_max_x : resource.move_min_x;
  const auto& range_y = share.y() >= 0 ? resource.move_max_y : resource.move_min_y;
  return resource.GetPosition().toPointF() +
         QPointF(range_x.value_or(0) * share.x(), range_y.value_or(0) * share.y());
}

ThreadLayers ThreadLayersAt(float tilt, float full_tilt) {
  // For a full tilt of 30, fade and steady are both 20. The top fades from -26 to -6, the bottom
  // from 9.6 to 29.6. The second fade starts after the first has ended, so `bottom` can't become
  // negative.
  const float fade = full_tilt / 1.5f;
  const float steady = 2 * full_tilt - 2 * fade;
  const float top_fades_from = 0.2f * steady - full_tilt;
  const float bottom_fades_from = top_fades_from + fade + 0.78f * steady;
  const float to_bottom = Share((tilt - top_fades_from) / fade);
  const float to_gloss = Share((tilt - bottom_fades_from) / fade);
  return {.top = 1 - to_bottom, .bottom = to_bottom - to_gloss, .gloss = 0.75f * to_gloss};
}

GlossyLine GlossyLineAt(const SignResource& line, float tilt_x, float tilt_y, bool two_axes) {
  const QPointF position = Moved(line, {-TiltShare(tilt_y, kFullTilt), TiltShare(tilt_x, kFullTilt)});
  // Measured before the one-axis limit of 0.3 is applied, so a line held at that limit can still
  // count as moved far.
  const QPointF way = position - line.GetPosition().toPointF();
  // A line that runs against the tilt has a negative range.
  return {.position = two_axes ? position : QPointF(0, std::clamp(position.y(), -0.3, 0.3)),
          .moved_far = std::abs(way.x()) > 0.5 * std::abs(line.move_max_x.value_or(0)) ||
                       std::abs(way.y()) > 0.5 * std::abs(line.move_max_y.value_or(0))};
}

bool TouchesRelief(const QImage& mask, const QRectF& area, QPointF finger) {
  const double across = (finger.x() - area.x()) / area.width();
  const double up = (finger.y() - area.y()) / area.height();
  // The negated form also rejects the NaN that an area without size can produce.
  if (mask.isNull() || !(across > 0 && across < 1 && up > 0 && up < 1)) return false;
  // Rounding can land one pixel past the edge.
  const int column = std::min(RoundToEven(across * mask.width()), mask.width() - 1);
  const int row = std::min(RoundToEven(up * mask.height()), mask.height() - 1);
  // Image rows count downwards and `row` upwards, so it is flipped.
  const QColor pixel = mask.pixelColor(column, mask.height() - 1 - row);
  return 0.299 * pixel.redF() + 0.587 * pixel.greenF() + 0.114 * pixel.blueF() > 0.9;
}

}  // namespace valmora::effects
