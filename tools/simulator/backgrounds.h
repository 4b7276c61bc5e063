// What lies behind the note: plain surfaces, drawn textures and photographs.
#pragma once

#include <opencv2/core.hpp>

#include "simulator/random.h"
#include "simulator/window.h"

namespace valmora::simulator {

cv::Mat RandomBackground(const Window& window, Random random);

// The window's part of `picture`, which is stretched over the full photo.
cv::Mat StretchedBackground(const cv::Mat& picture, const Window& window);

}  // namespace valmora::simulator
