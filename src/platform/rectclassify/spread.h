// Tells plain paper from print.
#pragma once

#include <opencv2/core/mat.hpp>

namespace valmora::rectclassify {

// The standard deviation of the brightness, pooled over small tiles. Unlike one deviation of the whole
// region it stays small under uneven light and soft shadows. The region must not be empty.
float Spread(const cv::Mat& region);

}  // namespace valmora::rectclassify
