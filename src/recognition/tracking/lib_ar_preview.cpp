// The projections, preview sizes and image dump of LibARUtils.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/base/folders.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/ticks.h"
#include "recognition/tracking/lib_ar_utils.h"

namespace valmora::LibARUtils {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr std::size_t kInputImageBytes = 1280 * 720 * 4;

// Takes degrees, as do the public functions built on it; std::tan needs radians.
float TangentOfHalf(float degrees) { return std::tan(degrees / 2 / kDegreesPerRadian); }

float Ratio(int numerator, int denominator) { return static_cast<float>(numerator) / denominator; }

}  // namespace

// The result looks along negative z: the -1 in the last row makes w equal to -z. With near 1 and
// far 9 the depth terms are -1.25 and -2.25, which take z = -1 to -1 and z = -9 to 1. `near` and
// `far` must differ.
cv::Matx44f CalculateProjectionMatrixFromCameraMatrixValues(float fx, float fy, float cx, float cy,
                                                            float width, float height, float near,
                                                            float far) {
  cv::Matx44f projection;
  projection(0, 0) = 2 * fx / width;
  projection(1, 1) = 2 * fy / height;
  projection(0, 2) = 1 - 2 * cx / width;
  projection(1, 2) = 2 * cy / height - 1;
  projection(2, 2) = -(far + near) / (far - near);
  projection(2, 3) = -2 * far * near / (far - near);
  projection(3, 2) = -1;
  return projection;
}

// The focal lengths come from `fovV` and the image's proportions, not from the projection's
// diagonal, so both come out equal. Only the centre is read back: 0.03125 at a width of 1280 gives
// (40 - 1280) * -0.5 = 620.
cv::Matx44f CameraMatrixValuesFromCalculateProjectionMatrix(const cv::Matx44f& projection, float width,
                                                            float height, float fovV) {
  const float fov_h = 2 * std::atan(width / height * TangentOfHalf(fovV)) * kDegreesPerRadian;
  cv::Matx44f camera;
  camera(0, 0) = CalculateDistance(width, fov_h);
  camera(1, 1) = CalculateDistance(height, fovV);
  camera(0, 2) = (projection(0, 2) * width - width) * -0.5f;
  camera(1, 2) = (projection(1, 2) * height + height) * 0.5f;
  camera(2, 2) = 1;
  return camera;
}

float CalculateDistance(float frustumSize, float fov) { return frustumSize * 0.5f / TangentOfHalf(fov); }

float CalculateFrustumSize(float distance, float fov) { return 2 * distance * TangentOfHalf(fov); }

float CalculateFOVAngle(float frustumSize, float distance) {
  return 2 * std::atan(frustumSize * 0.5f / distance) * kDegreesPerRadian;
}

float GetPreviewImageScale(cv::Size preview, cv::Size screen) {
  const float scale_x = Ratio(screen.width, preview.width);
  const float scale_y = Ratio(screen.height, preview.height);
  // A 640x480 preview on a 1280x720 screen has factors 2 and 1.5. Height is the limit, so the
  // preview takes 1.5 / 2 = 0.75 of the width. If width is the limit, it takes all of it.
  return scale_x > scale_y ? scale_y / scale_x : 1;
}

cv::Size SelectBestPreviewResolution(std::vector<cv::Size> available, cv::Size requested, int maxWidth) {
  if (available.empty()) return requested;
  // Largest area first. Both searches below rely on this order, and `best` points into the list,
  // so it mustn't change afterwards.
  std::ranges::stable_sort(available, std::greater(), &cv::Size::area);

  const cv::Size* best = nullptr;
  for (const cv::Size& size : available) {
    const float distortion =
        std::abs(Ratio(size.width, size.height) - Ratio(requested.height, requested.width));
    // The strict comparison of heights leaves a tie to the earlier size, which is the larger one.
    if (size.width <= maxWidth && distortion <= 0.1f && (!best || size.height > best->height)) best = &size;
  }
  if (best) return *best;

  // With no size of the right proportions, the largest one strictly narrower than `maxWidth` is
  // taken; one of exactly that width is passed over here. If there is none, the largest of all is
  // returned despite the limit.
  const auto narrow = std::ranges::find_if(available, [&](cv::Size size) { return size.width < maxWidth; });
  return narrow != available.end() ? *narrow : available.front();
}

std::string GetResolutionsStr(const std::vector<cv::Size>* resolutions) {
  if (!resolutions) return "NULL";
  std::string text;
  for (const cv::Size& size : *resolutions) text += Format("{0}x{1}; ", size.width, size.height);
  return text;
}

void SaveInputImage(std::span<const std::uint8_t> buffer) {
  try {
    Log::Info("SaveInputImage");
    const std::filesystem::path folder = Folders::Writable() / "images";
    Log::Info("SaveInputImage Dir=" + folder.string());
    // Must precede the reads of the first three bytes below. It also comes before the folder is
    // created, so a short buffer leaves nothing on disk.
    if (buffer.size() < kInputImageBytes) {
      throw std::length_error(Format("the buffer has {0} of {1} bytes", buffer.size(), kInputImageBytes));
    }
    Log::Info(
        Format("SaveInputImage arr={0}:{1},{2},{3}", kInputImageBytes, buffer[0], buffer[1], buffer[2]));
    if (!std::filesystem::exists(folder)) {
      Log::Info("SaveInputImage Create dir");
      std::filesystem::create_directories(folder);
    }

    // Named by the time in milliseconds: a second image within the same one overwrites the first.
    const std::filesystem::path path = folder / Format("{0}.dat", TicksNow() / kTicksPerMillisecond);
    Log::Info("SaveInputImage FN=" + path.string());
    std::ofstream file(path, std::ios::binary);
    // Throws at once if the file didn't open, and makes failures of write and close throw too, so
    // they reach the log below.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    // Bytes beyond one whole image are left out.
    file.write(reinterpret_cast<const char*>(buffer.data()), kInputImageBytes);
    file.close();
    Log::Info("SaveInputImage Complete!");
  } catch (const std::exception& error) {
    Log::Error(Format("SaveInputImage Exception: {0}", error.what()));
  }
}

}  // namespace valmora::LibARUtils
