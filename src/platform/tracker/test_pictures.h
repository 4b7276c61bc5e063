// Made-up targets and frames for the tracker's tests.
#pragma once

#include <opencv2/imgproc.hpp>

#include "platform/tracker/target_index.h"

namespace valmora::tracker {

using Corners = std::array<cv::Point2f, 4>;

// 960 by 420 pixels around the middle of a 1280 by 720 frame: a poster at three quarters of its
// size.
inline const Corners kSquarelyHeld{{{160, 150}, {1120, 150}, {1120, 570}, {160, 570}}};

// The same seed draws the same poster, so a test can call this once for the index and again for
// the frame.
inline cv::Mat Poster(int seed) {
  cv::RNG random(seed);
  cv::Mat poster(560, 1280, CV_8UC3, cv::Scalar::all(200));
  for (int shape = 0; shape < 700; ++shape) {
    // Braces fix the order of the four random draws from left to right; in a plain function call
    // the order would be up to the compiler.
    const cv::Rect box{random.uniform(-20, 1280), random.uniform(-20, 560), random.uniform(8, 60),
                       random.uniform(8, 60)};
    cv::rectangle(poster, box, cv::Scalar::all(random.uniform(20, 250)), cv::FILLED);
  }
  return poster;
}

// The first poster but for a fiftieth of its area.
inline cv::Mat Reprint() {
  cv::Mat reprint = Poster(1);
  const cv::Rect changed(900, 300, 140, 100);
  Poster(9)(changed).copyTo(reprint(changed));
  return reprint;
}

// The first two targets are near copies, which makes telling them apart part of the test.
inline TargetIndex PosterIndex() {
  return TargetIndex({Target::FromPicture("first", Poster(1)), Target::FromPicture("reprint", Reprint()),
                      Target::FromPicture("second", Poster(2))});
}

inline cv::Mat EmptyFrame() { return {720, 1280, CV_8UC3, cv::Scalar::all(90)}; }

inline cv::Mat FrameOf(const cv::Mat& poster, const Corners& corners = kSquarelyHeld) {
  const Corners outline{{{0, 0}, {1280, 0}, {1280, 560}, {0, 560}}};
  // The transparent border leaves pixels outside the poster untouched, so the frame must already
  // have its size, type and background before the warp.
  cv::Mat frame = EmptyFrame();
  cv::warpPerspective(poster, frame, cv::getPerspectiveTransform(outline.data(), corners.data()),
                      frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  return frame;
}

}  // namespace valmora::tracker
