// Corners with binary descriptors (ORB), spread evenly over a picture.
#pragma once

#include <array>
#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <vector>

namespace valmora::tracker {

using Descriptor = std::array<std::uint8_t, 32>;

struct Feature {
  Descriptor descriptor;
  cv::Point2f position;
  float angle = 0;  // Degrees, clockwise.
  float size = 0;   // Pixels.
};

// About `count` features of an 8-bit grey picture, from `levels` sizes that are each a sixth smaller. A busy
// part of the picture cannot take them all.
std::vector<Feature> DetectFeatures(const cv::Mat& grey, int count, int levels);

}  // namespace valmora::tracker
