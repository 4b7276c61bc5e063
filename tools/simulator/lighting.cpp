/*
 * The light becomes a field of gains per colour that multiplies the image, and a highlight is then
 * added on top. The random choices are made first and held fixed, after which the two fields are
 * worked out point by point. Slope, shadow and highlight are placed in the photo but stains in
 * note coordinates, so stains follow the paper through any pose.
 */
#include "simulator/lighting.h"

#include <algorithm>
#include <array>

namespace valmora::simulator {
namespace {

constexpr int kFieldStep = 16;
// Gains are stored in 8 bits with 128 for 1, which leaves room up to 255 / 128, nearly double; the
// multiplication divides it out again.
constexpr double kUnitGain = 128;

double SmoothStep(double position) {
  const double share = std::clamp(position, 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

// A soft round patch.
struct Spot {
  cv::Point2d centre;
  double radius = 1;
  double strength = 0;

  double At(cv::Point2d point) const {
    const cv::Point2d offset = (point - centre) / radius;
    return strength * SmoothStep(1 - std::sqrt(offset.dot(offset)));
  }
};

// Everything on one side of a soft, wavy edge.
struct Shadow {
  cv::Point2d normal;
  double offset = 0;
  double softness = 1;
  double strength = 0;

  double At(cv::Point2d point) const {
    if (strength == 0) return 0;
    // The cross product is the position along the edge, so the sine bends the edge by up to 0.03
    // photo widths.
    return strength *
           SmoothStep((normal.dot(point) - offset + 0.03 * std::sin(9 * normal.cross(point))) / softness);
  }
};

}  // namespace

void Light(cv::Mat& image, const Window& window, const Mapping& image_from_note, const Conditions& conditions,
           double wear, Random random) {
  const double cast = random.Within(conditions.colour_cast);
  const cv::Vec3d colour = cv::Vec3d{1 - cast, 1 + random.Within(conditions.colour_cast / 3), 1 + cast} *
                           random.In(conditions.exposure);
  const double unevenness = random.UpTo(conditions.uneven_light);
  const cv::Point2d slope = random.Direction() * (2 * unevenness);
  const double vignette = random.UpTo(2 * unevenness);
  const Shadow shadow{random.Direction(), random.Within(0.3), random.In({0.03, 0.3}),
                      random.Chance(0.35) ? random.UpTo(conditions.shadow) : 0};
  const Spot glare{random.Direction() * random.UpTo(0.4), random.In({0.1, 0.45}),
                   random.Chance(0.3) ? random.UpTo(conditions.glare) : 0};
  std::array<Spot, 5> stains;
  for (Spot& stain : stains)
    stain = {random.PointIn({1, 1}), random.In({0.05, 0.35}), random.UpTo(0.2 * wear)};

  // Light is placed in photo widths from the middle of the photo.
  const auto in_scene = [&](cv::Point2d in_window) {
    return (window.ToPhoto(in_window) - cv::Point2d(window.photo.width, window.photo.height) / 2) /
           window.photo.width;
  };
  const cv::Mat gain = SmoothField<cv::Vec3b>(window, kFieldStep, [&](cv::Point2d in_window) {
    const cv::Point2d point = in_scene(in_window);
    const double light = (1 + slope.dot(point) - vignette * point.dot(point)) * (1 - shadow.At(point));
    const cv::Point2d in_note = image_from_note.Inverse(in_window);
    double dirt = 0;
    if (in_note.inside(cv::Rect2d(0, 0, 1, 1))) {
      for (const Spot& stain : stains) dirt += stain.At(in_note);
    }
    // Dirt takes most from blue and least from red: 0.2 leaves 0.8, 0.86 and 0.9. Five stains at
    // full wear add up to at most 1, so this factor does not turn negative.
    const cv::Vec3d yellowed(1 - dirt, 1 - 0.7 * dirt, 1 - 0.5 * dirt);
    return colour.mul(yellowed) * (light * (1 - glare.At(point)) * kUnitGain);
  });
  cv::multiply(image, gain, image, 1 / kUnitGain);
  if (glare.strength == 0) return;
  // The gain was already cut by 1 - glare, so this completes a blend towards white: at glare 0.4 a
  // pixel of 100 in plain light becomes 60 + 102 = 162.
  image += SmoothField<cv::Vec3b>(window, kFieldStep, [&](cv::Point2d in_window) {
    return cv::Vec3d::all(255 * glare.At(in_scene(in_window)));
  });
}

}  // namespace valmora::simulator
