// The picture in the bytes that the camera gives for a photo.
#pragma once

#include <QByteArray>
#include <opencv2/core/mat.hpp>

namespace valmora {

// RGB; empty when the first `length` bytes are no JPEG or PNG picture.
cv::Mat DecodePhoto(const QByteArray& buffer, int length);

}  // namespace valmora
