/*
 * Lays a matrix header over the camera's bytes without copying, then converts or copies it into a
 * frame with its own pixels, so the result may outlive the bytes.
 */
#include "recognition/driver/camera_image_to_mat.h"

#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace valmora::CameraImageToMat {

cv::Mat ConvertImageToMat(std::span<const std::uint8_t> bytes, int width, int height,
                          tracker::PixelFormat format) {
  const auto view = [&](int rows, int channels) {
    // The header itself checks no length. NV21 at 640 x 480 has 480 + 240 = 720 one-channel rows
    // and needs 460800 bytes.
    if (bytes.size() < static_cast<std::size_t>(rows) * width * channels) {
      throw std::length_error("The camera image is shorter than its size says");
    }
    return cv::Mat(rows, width, CV_8UC(channels), const_cast<std::uint8_t*>(bytes.data()));
  };
  cv::Mat frame;
  switch (format) {
    case tracker::PixelFormat::NV21:
      cv::cvtColor(view(height + height / 2, 1), frame, cv::COLOR_YUV2RGB_NV21);
      break;
    case tracker::PixelFormat::NV12:
      cv::cvtColor(view(height + height / 2, 1), frame, cv::COLOR_YUV2RGB_NV12);
      break;
    case tracker::PixelFormat::BGRA8888:
      cv::cvtColor(view(height, 4), frame, cv::COLOR_BGRA2BGR);
      break;
    default:
      // A copy is needed because the view only borrows the bytes.
      view(height, 3).copyTo(frame);
  }
  return frame;
}

}  // namespace valmora::CameraImageToMat
