// Fetches the tracker's camera image and turns it into a matrix.
#pragma once

#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

#include "platform/tracker/ar_session.h"

namespace valmora::CameraImageToMat {

inline std::optional<tracker::CameraImage> GetArCameraImage(const tracker::ARSession& session) {
  return session.LatestImage();
}

inline std::vector<std::uint8_t> ConvertImageToBytes(const tracker::CameraImage& image) {
  return {image.bytes.begin(), image.bytes.end()};
}

// Three channels with pixels of their own: RGB from the YUV formats, BGR from BGRA, and any other format as
// it is. Throws when the bytes are too few.
cv::Mat ConvertImageToMat(std::span<const std::uint8_t> bytes, int width, int height,
                          tracker::PixelFormat format);

}  // namespace valmora::CameraImageToMat
