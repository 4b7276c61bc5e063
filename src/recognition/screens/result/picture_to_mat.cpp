/*
 * Converts a QImage into an OpenCV matrix that owns its pixels.
 */
#include "recognition/screens/result/picture_to_mat.h"

namespace valmora {

cv::Mat OpenCvUtils::GetOpenCVMat(const QImage& picture) {
  QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  // The matrix first borrows rgba's memory, which goes away on return, hence the clone. The stride
  // covers any padding at the row ends.
  return cv::Mat(rgba.height(), rgba.width(), CV_8UC4, rgba.bits(), rgba.bytesPerLine()).clone();
}

}  // namespace valmora
