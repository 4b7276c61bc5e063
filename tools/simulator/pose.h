// Where a note lies in a photo.
//
// Note coordinates are fractions of the flat picture, (0, 0) at its top left and (1, 1) at its bottom right.
// Photo coordinates are pixels, with (0, 0) at the top-left corner of the first pixel.
#pragma once

#include <array>
#include <opencv2/core.hpp>

#include "simulator/random.h"

namespace valmora::simulator {

// The note's top-left corner in the photo, then the others clockwise. They may lie outside it.
using Quad = std::array<cv::Point2f, 4>;

inline const cv::Size kFrameSize{1280, 720};
inline const cv::Size kCheckPhotoSize{4000, 3000};

// The size of a camera frame. Cameras deliver 4:3, 16:9, square and wider frames, from 640 to 1920 pixels
// wide, and a note looks different in each: squeezed more or less into a square, and blurred over fewer or
// more pixels. A third of them keep the size that the camera feed asks for.
cv::Size RandomFrameSize(Random& random);

struct Pose {
  double span = 0.8;             // The note's length, before tilting, over the photo's width.
  double roll = 0;               // Degrees, clockwise in the photo; 180 is upside down.
  double tilt = 0;               // Degrees out of the photo's plane,
  double tilt_axis = 0;          // about an axis this many degrees from the note's long side.
  cv::Point2d centre{0.5, 0.5};  // Fractions of the photo.
  double focal_length = 0.85;    // In photo widths.
};

struct PoseRange {
  Range span;
  double max_roll = 0;
  double max_tilt = 0;
  double upside_down_chance = 0;
  double max_overhang = 0;  // How far the note may be moved past the photo's edge, in photo sizes.
};

inline constexpr PoseRange kRecognitionPoses{{0.65, 0.95}, 12, 20, 0.5};
inline constexpr PoseRange kCascadePoses{{0.75, 0.95}, 4, 8, 0};
// Far and steep: notes from 45 % of the frame's width, tilted by up to 30 degrees.
inline constexpr PoseRange kHarshPoses{{0.45, 0.95}, 15, 30, 0.5};
// Upright, as the detector gets its frames, and somewhat wider than the harsh poses.
inline constexpr PoseRange kTrainingPoses{{0.42, 1.02}, 18, 33, 0, 0.03};

// `note` is the size of the flat picture, of which only the proportions matter.
Quad CornersOf(const Pose& pose, cv::Size note, cv::Size photo = kFrameSize);

// A pose that keeps the note inside the photo as far as its size and roll allow.
Pose RandomPose(const PoseRange& range, cv::Size note, Seed seed, cv::Size photo = kFrameSize);

// A pose at any roll in which an edge of the photo cuts off about half of the note.
Pose HalfNotePose(cv::Size note, Seed seed, cv::Size photo = kFrameSize);

// Where a person holds a note who aims at `frame`: with a `sloppiness` of 1, up to 4 % off in place and
// size and 3 degrees in roll, and a little out of the plane.
Quad HeldTo(const Quad& frame, Seed seed, double sloppiness = 1, cv::Size photo = kCheckPhotoSize);

// Takes note coordinates to photo coordinates: a perspective, after the paper's curl.
class Mapping {
 public:
  Mapping() = default;
  // `curl` is the greatest displacement in note heights; the corners stay where they are.
  explicit Mapping(const Quad& corners, double curl = 0, Seed seed = 0);

  cv::Point2f operator()(cv::Point2f in_note) const;
  // The upright box around the mapped box; not clipped to the photo.
  cv::Rect2f operator()(const cv::Rect2f& in_note) const;
  cv::Point2f Inverse(cv::Point2f in_photo) const;

  // The mapping into the part of the photo that starts at `origin`, resized by `scale`.
  Mapping Cropped(cv::Point2d origin, double scale) const;

 private:
  cv::Point2f Curl(cv::Point2f in_note) const;

  cv::Matx33d photo_from_plane_ = cv::Matx33d::eye();
  cv::Matx33d plane_from_photo_ = cv::Matx33d::eye();
  std::array<cv::Point2f, 3> bends_{};  // An arch and a wave along the note, an arch across it.
};

}  // namespace valmora::simulator
