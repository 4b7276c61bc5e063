// A target as it was seen in one frame.
#pragma once

#include <array>
#include <opencv2/core/types.hpp>
#include <string>

namespace valmora::tracker {

struct Sighting {
  std::string target;
  float aspect_ratio = 1;  // Of the target's picture.
  // The picture's top-left corner in the frame's pixels, then the others clockwise. They may be out of view.
  std::array<cv::Point2f, 4> corners;
  // The share of the target's detail that the frame confirms: 0 to 1.
  float confirmed = 0;
};

}  // namespace valmora::tracker
