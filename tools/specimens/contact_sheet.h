// All sides of the series in one picture.
#pragma once

#include <opencv2/core/mat.hpp>

namespace valmora::specimens {

// Fronts beside their backs, each under its name, `side_width_px` wide.
cv::Mat ContactSheet(int side_width_px);

}  // namespace valmora::specimens
