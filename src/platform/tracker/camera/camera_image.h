// Camera pictures as they travel from a frame source to the tracker and on to the application.
#pragma once

#include <cstdint>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <span>

namespace valmora::tracker {

// The numbers are the codes that a host's camera reports.
enum class PixelFormat { Unknown = 0, NV21 = 1, NV12 = 2, RGB888 = 3, BGR888 = 4, BGRA8888 = 5 };

// Rows without padding, in a buffer that is shared and never written again. Cheap to copy.
struct CameraImage {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Unknown;
  std::span<const std::uint8_t> bytes;
  std::shared_ptr<const void> owner;  // Keeps `bytes` alive.

  // Shares the pixels of an 8-bit matrix in one of the RGB or BGR formats.
  static CameraImage Wrap(const cv::Mat& pixels, PixelFormat format);

  // Whether the format is known and `bytes` holds a whole picture of it.
  bool IsValid() const;
  // Conversions of a valid image. The result may point into `bytes`: do not write to it or keep it longer.
  cv::Mat ToGrey() const;
  cv::Mat ToRgb() const;
};

enum class CameraType { Back, Front };

struct CameraParameters {
  cv::Size size;
  double focal_length = 0;  // In pixels; the principal point is the middle of the picture.
  CameraType type = CameraType::Back;
  int orientation = 90;  // Clockwise degrees that turn the picture upright on a portrait screen.

  // A phone's main camera, which sees about 60 degrees along the picture's longer side.
  static CameraParameters WithDefaultIntrinsics(cv::Size size, CameraType type = CameraType::Back,
                                                int orientation = 90);
};

struct InputFrame {
  CameraImage image;
  CameraParameters camera;
  double timestamp = 0;  // Seconds.
};

}  // namespace valmora::tracker
