/*
 * Describes raw pixel bytes by size and format, and turns them into grey or RGB matrices. One
 * table of encodings drives both the size check in IsValid and the conversions, so a format that
 * is missing from it counts as invalid. Convert asserts that check before it lays a matrix over
 * the bytes.
 */
#include "platform/tracker/camera/camera_image.h"

#include <algorithm>
#include <array>
#include <opencv2/imgproc.hpp>
#include <optional>

namespace valmora::tracker {
namespace {

struct Encoding {
  PixelFormat format;
  int channels;  // 1 for a brightness plane that is followed by half as many rows of colour.
  int to_grey;
  std::optional<int> to_rgb;
};

constexpr std::array<Encoding, 5> kEncodings{{
    {PixelFormat::NV21, 1, cv::COLOR_YUV2GRAY_NV21, cv::COLOR_YUV2RGB_NV21},
    {PixelFormat::NV12, 1, cv::COLOR_YUV2GRAY_NV12, cv::COLOR_YUV2RGB_NV12},
    {PixelFormat::RGB888, 3, cv::COLOR_RGB2GRAY, std::nullopt},
    {PixelFormat::BGR888, 3, cv::COLOR_BGR2GRAY, cv::COLOR_BGR2RGB},
    {PixelFormat::BGRA8888, 4, cv::COLOR_BGRA2GRAY, cv::COLOR_BGRA2RGB},
}};

const Encoding* EncodingOf(const CameraImage& image) {
  const auto found = std::ranges::find(kEncodings, image.format, &Encoding::format);
  return found == kEncodings.end() ? nullptr : &*found;
}

// With one channel, 480 rows of brightness are followed by 240 of colour, which makes 720.
size_t RowCount(const CameraImage& image, const Encoding& encoding) {
  const size_t height = image.height;
  return encoding.channels == 1 ? height + height / 2 : height;
}

cv::Mat Convert(const CameraImage& image, bool to_grey) {
  CV_Assert(image.IsValid());
  const Encoding& encoding = *EncodingOf(image);
  const cv::Mat pixels(static_cast<int>(RowCount(image, encoding)), image.width, CV_8UC(encoding.channels),
                       const_cast<std::uint8_t*>(image.bytes.data()));
  const std::optional<int> conversion = to_grey ? encoding.to_grey : encoding.to_rgb;
  // The pixels are RGB already, so the result is a view of the image's own bytes, not a copy.
  if (!conversion) return pixels;
  cv::Mat converted;
  cv::cvtColor(pixels, converted, *conversion);
  return converted;
}

}  // namespace

CameraImage CameraImage::Wrap(const cv::Mat& pixels, PixelFormat format) {
  // Padded rows, as in a region cut from a larger matrix, are cloned into a buffer without gaps.
  const auto owner = std::make_shared<const cv::Mat>(pixels.isContinuous() ? pixels : pixels.clone());
  return {owner->cols, owner->rows, format, {owner->data, owner->total() * owner->elemSize()}, owner};
}

bool CameraImage::IsValid() const {
  const Encoding* encoding = EncodingOf(*this);
  if (!encoding || width <= 0 || height <= 0) return false;
  if (encoding->channels == 1 && (width % 2 != 0 || height % 2 != 0)) return false;
  // Dividing avoids the overflow that multiplying large sizes could cause. For NV21 at 640 by 480,
  // 460,800 bytes give 720 rows, which is just enough; one byte less gives 719.
  return bytes.size() / encoding->channels / width >= RowCount(*this, *encoding);
}

cv::Mat CameraImage::ToGrey() const { return Convert(*this, true); }

cv::Mat CameraImage::ToRgb() const { return Convert(*this, false); }

CameraParameters CameraParameters::WithDefaultIntrinsics(cv::Size size, CameraType type, int orientation) {
  return {size, 0.87 * std::max(size.width, size.height), type, orientation};
}

}  // namespace valmora::tracker
