// From the screens' pictures to the vision libraries'.
#pragma once

#include <QImage>
#include <opencv2/core/mat.hpp>

namespace valmora::OpenCvUtils {

// A new RGBA matrix whose first row is the picture's top row.
cv::Mat GetOpenCVMat(const QImage& picture);

}  // namespace valmora::OpenCvUtils
