/*
 * Maps a region from the detector's square frame to the image, clips it to whole pixels, and
 * scales the brightness found there to the fixed patch size.
 */
#include "platform/rectclassify/year_patch.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace valmora::rectclassify {
namespace {

// Detector pixels on each side, so that a box that is slightly off still holds every digit.
constexpr double kMargin = 3;

cv::Rect2d ToImage(const cv::Rect2d& region, double margin, cv::Size image) {
  // Each axis has its own scale: in a 1280 by 720 image they are 2 and 1.125.
  const double scale_x = static_cast<double>(image.width) / kDetectorSide;
  const double scale_y = static_cast<double>(image.height) / kDetectorSide;
  return {(region.x - margin) * scale_x, (region.y - margin) * scale_y, (region.width + 2 * margin) * scale_x,
          (region.height + 2 * margin) * scale_y};
}

}  // namespace

cv::Rect Clip(const cv::Rect2d& region, cv::Size image) {
  // A rectangle built from two corners sorts them, so a negative size would otherwise come out as
  // a real region.
  if (region.empty()) return {};
  const auto within = [](double value, int limit) {
    return static_cast<int>(std::clamp<double>(value, 0, limit));
  };
  const cv::Point top_left(within(region.x, image.width), within(region.y, image.height));
  // The far edge rounds up and the near one down, so a span from 10.2 to 12.1 covers pixels 10 to
  // 12.
  const cv::Point bottom_right(within(std::ceil(region.br().x), image.width),
                               within(std::ceil(region.br().y), image.height));
  return {top_left, bottom_right};
}

cv::Mat Brightness(const cv::Mat& image) {
  cv::Mat levels;
  image.convertTo(levels, CV_32F);
  if (image.channels() == 1) return levels;
  cv::Mat weights = cv::Mat::zeros(1, image.channels(), CV_32F);
  // A fourth channel keeps the weight 0 and has no influence.
  weights.colRange(0, 3) = 1.0 / 3;
  cv::Mat brightness;
  cv::transform(levels, brightness, weights);
  return brightness;
}

cv::Mat YearPatch(const cv::Mat& image, const cv::Rect2d& region) {
  // Tested without the margin: a region that ends one pixel left of the image would otherwise
  // yield a strip made of margin alone.
  if (Clip(ToImage(region, 0, image.size()), image.size()).empty()) return {};
  const cv::Rect area = Clip(ToImage(region, kMargin, image.size()), image.size());
  cv::Mat patch;
  cv::resize(Brightness(image(area)), patch, kYearPatchSize, 0, 0, cv::INTER_AREA);
  return patch;
}

}  // namespace valmora::rectclassify
