// A pose in space.
#pragma once

#include <opencv2/core/matx.hpp>

namespace valmora {

struct PoseData {
  cv::Vec3f pos;
  cv::Vec4f rot;  // A quaternion: x, y, z, w.
};

}  // namespace valmora
