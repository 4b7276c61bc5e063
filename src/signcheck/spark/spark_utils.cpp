/*
 * Turns an emblem crop into a row profile and finds the single bright run in it. Both readers
 * share the scaling, trimming and blurring of BlurredStrip, then pass their profile to
 * CentreOfOnlyBand and its result to FractionOfCrop. GetGreenSparkValueUseMask also demands enough
 * contrast in red and enough dark rows.
 */
#include "signcheck/spark/spark_utils.h"

#include <algorithm>
#include <iostream>

#include "imaging/filter_colors.h"
#include "imaging/opencv_utils.h"
#include "imaging/pixel_statistics.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace valmora::SignCheckVq::SparkUtils {
namespace {

constexpr int kMargin = 20;  // Rows left out at the top and at the bottom.

cv::Mat BlurredStrip(const cv::Mat& crop) {
  const cv::Mat resized = VqOpenCvUtils::GetResizeMatByHeight(crop, kRows);
  const cv::Mat strip = VqOpenCvUtils::GetCropMat(resized, {0, kMargin, resized.cols, kRows - 2 * kMargin});
  return VqOpenCvUtils::GetBlureMat(strip, 59);
}

std::optional<float> FractionOfCrop(std::optional<double> strip_row) {
  if (!strip_row) return std::nullopt;
  return static_cast<float>(*strip_row) / kRows + static_cast<float>(kMargin) / kRows;
}

}  // namespace

// The profile must not be empty, as minmax needs an element. Between 0 and 50 with a level of
// 0.75, rows count as bright from 37.5.
std::optional<double> CentreOfOnlyBand(const std::vector<double>& profile, const BandLimits& limits) {
  const auto [darkest, brightest] = std::ranges::minmax(profile);
  const auto bands = VqOpenCvUtils::GetDiapasonsLengthsBetween(
      VqOpenCvUtils::GetDiapasonsIndexesBetween(profile, darkest + limits.level * (brightest - darkest),
                                                brightest + 1),
      limits.min_length, limits.max_length);
  // A flat profile forms one run over its whole length, because the threshold then equals every
  // row; the range test is what rejects it.
  if (brightest - darkest < limits.min_range || bands.size() != 1) return std::nullopt;
  const auto [first, last] = bands.front();
  return first + (last - first) * 0.5;
}

std::optional<float> GetGreenSparkValueUseMask(const cv::Mat& crop) {
  const cv::Mat strip = BlurredStrip(crop);
  const cv::Mat red = VqFilterColors::GetFilterMat(strip, VqFilter::RGB_R);
  const std::vector<std::uint8_t> reds = VqOpenCvUtils::GetAllBytePixelsFromMat(red);
  const double bright_red = VqOpenCvUtils::GetMaxFromArray(reds, 0.4);
  const int contrast = RoundToEven(bright_red - VqOpenCvUtils::GetMinFromArray(reds, 0.15));

  const std::vector<double> profile = VqOpenCvUtils::GetHistogramByRowsForMat(
      VqFilterColors::GetFilterMat(strip, VqFilter::RGB_G), VqOpenCvUtils::GetThresholdMat(red, bright_red));
  const auto extremes = std::ranges::minmax(profile);
  const double range = extremes.max - extremes.min;
  const auto dark_rows =
      std::ranges::count_if(profile, [&](double row) { return row < extremes.min + 0.5 * range; });
  const double dark_share = static_cast<double>(dark_rows) / static_cast<double>(profile.size());
  std::cout << Format("maxminDiff;{0};valuesLessCenter;{1}\n", range, dark_share);

  // A real band leaves much of the strip dark, so a mostly bright strip is refused even if it has
  // just one run.
  if (dark_share < 0.45 || contrast <= 17) return std::nullopt;
  return FractionOfCrop(
      CentreOfOnlyBand(profile, {.level = 0.85, .min_range = 35, .min_length = 10, .max_length = 1000}));
}

std::optional<float> GetGreenSparkValue(const cv::Mat& crop) {
  const cv::Mat green = VqFilterColors::GetFilterMat(BlurredStrip(crop), VqFilter::RGB_G);
  return FractionOfCrop(
      CentreOfOnlyBand(VqOpenCvUtils::GetHistogramByRowsForMat(green), {.level = 0.85, .min_range = 18}));
}

// The value is a fraction of the rectangle's height: 0.35 in one that starts at 12 and is 163 high
// puts the line at row 69.
void DrawBand(const cv::Rect& measured, std::optional<float> value, cv::Mat& debug_image) {
  VqOpenCvUtils::DrawRectOnMat(measured, debug_image, {255, 255, 0, 255});
  if (!value) return;
  VqOpenCvUtils::DrawHorisontalLine(debug_image, RoundToEven(double{*value} * measured.height + measured.y),
                                    {255, 0, 0, 255});
}

}  // namespace valmora::SignCheckVq::SparkUtils
