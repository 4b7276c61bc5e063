/*
 * A pose becomes four corners, and the corners become a mapping between note and photo. CornersOf
 * takes a flat note through tilt, roll and a pinhole view; RandomPose and HalfNotePose call it to
 * see where a trial pose lands and then move the centre. HeldTo shifts, turns and leans corners
 * that already exist. Mapping fits a homography to the corners and applies a small curl in note
 * coordinates before it. The generators seeded here each get a second number of their own, 1 to 4.
 */
#include "simulator/pose.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <utility>

#include "platform/base/numbers.h"

namespace valmora::simulator {
namespace {

// Clockwise on screen from the top left. Mapping relies on it: corner 1 ends the top edge and
// corner 3 the left one.
const Quad kUnitSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

double Radians(double degrees) { return degrees * CV_PI / 180; }

cv::Point2d Turned(cv::Point2d point, double degrees) {
  const double cosine = std::cos(Radians(degrees));
  const double sine = std::sin(Radians(degrees));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

cv::Point2f Project(const cv::Matx33d& homography, cv::Point2f point) {
  const cv::Vec3d mapped = homography * cv::Vec3d(point.x, point.y, 1);
  return cv::Point2d(mapped[0], mapped[1]) / mapped[2];
}

template <typename Points>
cv::Rect2f Bounds(const Points& points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &cv::Point2f::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &cv::Point2f::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// A shift that keeps an extent between 0 and 1, or centres one that is too large for that.
double ShiftInside(double start, double length, double overhang, Random& random) {
  // With start 0.1 and length 0.6 the centring shift is 0.1 and the slack 0.2, so without overhang
  // the start ends up between 0 and 0.4.
  const double centred = (1 - length) / 2 - start;
  return centred + random.Within(std::max(0.0, (1 - length) / 2) + overhang);
}

// One arch from 0 to 1, and nothing beyond.
float Arch(float position) { return std::max(0.0F, 4 * position * (1 - position)); }

}  // namespace

Quad CornersOf(const Pose& pose, cv::Size note, cv::Size photo) {
  const double length = pose.span * photo.width;
  const double distance = pose.focal_length * photo.width;
  const cv::Point2d centre(pose.centre.x * photo.width, pose.centre.y * photo.height);
  Quad corners;
  std::ranges::transform(kUnitSquare, corners.begin(), [&](cv::Point2f unit) {
    const cv::Point2d flat((unit.x - 0.5) * length, (unit.y - 0.5) * length / note.aspectRatio());
    // Turning the tilt axis onto x makes the tilt a change of y and depth alone; the later turn by
    // `tilt_axis + roll` undoes it.
    cv::Point2d about_axis = Turned(flat, -pose.tilt_axis);
    // Needs y before the next line shortens it.
    const double depth = distance + about_axis.y * std::sin(Radians(pose.tilt));
    about_axis.y *= std::cos(Radians(pose.tilt));
    // The note moves across the view in its own depth, so that this is a true pinhole picture.
    const cv::Point2d middle = cv::Point2d(photo.width, photo.height) / 2;
    return middle + (centre - middle + Turned(about_axis, pose.tilt_axis + pose.roll)) * (distance / depth);
  });
  return corners;
}

Pose RandomPose(const PoseRange& range, cv::Size note, Seed seed, cv::Size photo) {
  Random random(seed, 1);
  Pose pose{.span = random.In(range.span),
            .roll = random.Within(range.max_roll),
            .tilt = random.Within(range.max_tilt),
            .tilt_axis = random.UpTo(180),
            .focal_length = random.In({0.75, 1.2})};
  if (random.Chance(range.upside_down_chance)) pose.roll += 180;
  const cv::Rect2d box = Bounds(CornersOf(pose, note, photo));
  pose.centre.x += ShiftInside(box.x / photo.width, box.width / photo.width, range.max_overhang, random);
  pose.centre.y += ShiftInside(box.y / photo.height, box.height / photo.height, range.max_overhang, random);
  return pose;
}

Pose HalfNotePose(cv::Size note, Seed seed, cv::Size photo) {
  Random random(seed, 2);
  Pose pose{.span = random.In({0.6, 1}),
            .roll = random.UpTo(360),
            .tilt = random.Within(20),
            .tilt_axis = random.UpTo(180)};
  // The note slides along its length until its middle is well past the edge of the photo,
  const cv::Point2d along = Turned({random.Chance(0.5) ? 1.0 : -1.0, 0}, pose.roll);
  // One pixel along the note's length, in shares of the photo. At roll 0 and a width of 1000 the
  // slide is 500 pixels to the edge and 150 beyond.
  const cv::Point2d step(along.x / photo.width, along.y / photo.height);
  pose.centre += step * (0.5 / std::max(std::abs(step.x), std::abs(step.y)) + 0.15 * photo.width);
  // and comes back until half of it is seen.
  const std::vector<cv::Point2f> view{
      {0, 0}, cv::Point(photo.width, 0), cv::Point(photo.width, photo.height), cv::Point(0, photo.height)};
  // Each step is 1% of the photo's width, 60% in all; if half is not seen by then, the last pose
  // stands.
  for (int attempt = 0; attempt < 60; ++attempt) {
    const Quad corners = CornersOf(pose, note, photo);
    std::vector<cv::Point2f> seen;
    if (cv::intersectConvexConvex(corners, view, seen) >= 0.48 * cv::contourArea(corners)) break;
    pose.centre -= step * (0.01 * photo.width);
  }
  return pose;
}

Quad HeldTo(const Quad& frame, Seed seed, double sloppiness, cv::Size photo) {
  Random random(seed, 3);
  const cv::Point2d middle = cv::Point2d(photo.width, photo.height) / 2;
  const cv::Point2d shift{random.Within(0.04 * sloppiness) * photo.width,
                          random.Within(0.04 * sloppiness) * photo.height};
  const double scale = 1 + random.Within(0.04 * sloppiness);
  const double roll = random.Within(3 * sloppiness);
  // Offsets are in pixels, hence the division by the width. With sloppiness 1, 1000 pixels and a
  // full draw, an offset of 500 along the lean gives a divisor of 1.015.
  const cv::Point2d lean = random.Direction() * (random.UpTo(0.03 * sloppiness) / photo.width);
  Quad corners;
  std::ranges::transform(frame, corners.begin(), [&](cv::Point2d corner) {
    const cv::Point2d offset = corner - middle;
    return middle + shift + Turned(offset, roll) * (scale / (1 + lean.dot(offset)));
  });
  return corners;
}

Mapping::Mapping(const Quad& corners, double curl, Seed seed)
    : photo_from_plane_(cv::getPerspectiveTransform(kUnitSquare.data(), corners.data())),
      plane_from_photo_(photo_from_plane_.inv()) {
  Random random(seed, 4);
  // One unit of x is a length, one of y a height. Scaling x keeps a bend equally long in both
  // directions: at 400 by 200 pixels a bend of 0.02 is 4 pixels either way.
  const double height_in_lengths = cv::norm(corners[3] - corners[0]) / cv::norm(corners[1] - corners[0]);
  constexpr std::array kShares{0.6, 0.25, 0.15};
  for (size_t i = 0; i < bends_.size(); ++i) {
    const cv::Point2d bend = random.Direction() * (curl * kShares[i]);
    bends_[i] = cv::Point2d(bend.x * height_in_lengths, bend.y);
  }
}

// Each term is zero at the four corners, so curl leaves them where the pose put them.
cv::Point2f Mapping::Curl(cv::Point2f in_note) const {
  const float wave = Arch(in_note.x) * (in_note.x - 0.5F) * 5;
  return bends_[0] * Arch(in_note.x) + bends_[1] * wave + bends_[2] * Arch(in_note.y);
}

cv::Point2f Mapping::operator()(cv::Point2f in_note) const {
  return Project(photo_from_plane_, in_note + Curl(in_note));
}

cv::Rect2f Mapping::operator()(const cv::Rect2f& in_note) const {
  std::vector<cv::Point2f> points;
  // A curled edge can bulge past its corners, so points between them are mapped too.
  for (const float across : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
    for (const float down : {0.0F, 0.5F, 1.0F}) {
      points.push_back((*this)(in_note.tl() + cv::Point2f(across * in_note.width, down * in_note.height)));
    }
  }
  return Bounds(points);
}

cv::Point2f Mapping::Inverse(cv::Point2f in_photo) const {
  const cv::Point2f in_plane = Project(plane_from_photo_, in_photo);
  cv::Point2f in_note = in_plane;
  // Curl is known for note points, not for plane points, so the answer is refined from a first
  // guess. This settles if curl changes slowly: at a slope of 0.1 each pass cuts the error
  // tenfold.
  for (int step = 0; step < 3; ++step) in_note = in_plane - Curl(in_note);
  return in_note;
}

Mapping Mapping::Cropped(cv::Point2d origin, double scale) const {
  Mapping cropped = *this;
  // Bends are in note coordinates and carry over; both matrices must change together to stay
  // inverse.
  const cv::Matx33d crop_from_photo(scale, 0, -origin.x * scale, 0, scale, -origin.y * scale, 0, 0, 1);
  cropped.photo_from_plane_ = crop_from_photo * photo_from_plane_;
  cropped.plane_from_photo_ = cropped.photo_from_plane_.inv();
  return cropped;
}

cv::Size RandomFrameSize(Random& random) {
  if (random.Chance(1.0 / 3)) return kFrameSize;
  constexpr std::array kWidths = {640, 960, 1280, 1920};
  constexpr std::array<std::pair<int, int>, 4> kShapes = {{{16, 9}, {4, 3}, {1, 1}, {20, 9}}};
  const int width = kWidths[random.Index(static_cast<int>(kWidths.size()))];
  const auto [across, down] = kShapes[random.Index(static_cast<int>(kShapes.size()))];
  // Width leads: 1280 at 20 by 9 gives 576.
  return {width, RoundToEven(static_cast<double>(width) * down / across)};
}

}  // namespace valmora::simulator
