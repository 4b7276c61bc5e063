/*
 * Describes the printed pattern of three fields by statistics of their contours. Each field is
 * enlarged, made black and white against its surroundings, and traced into a contour tree, from
 * which GetVectorForField takes counts, sizes and spreads. CalculatePatternVector joins the
 * results in field order, so a value's meaning depends on its place.
 */
#include "signcheck/texture/pattern_calculator.h"

#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace valmora::SignCheckVq::PatternCalculator {
namespace {

constexpr int kSide = 512;
constexpr int kParent = 3;  // In a row of OpenCV's contour hierarchy.

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double Mean(const std::vector<double>& values) {
  if (values.empty()) throw std::domain_error("The field has no contour to measure");
  return Sum(values) / static_cast<double>(values.size());
}

// Contour 0 does not count as a parent: its children are at depth 0.
int DepthOf(std::size_t contour, const std::vector<cv::Vec4i>& hierarchy) {
  // Limits the walk up the tree; deeper contours are reported as 100.
  constexpr int kDeepest = 100;
  int depth = 0;
  for (int parent = hierarchy[contour][kParent]; parent > 0 && depth < kDeepest; ++depth) {
    parent = hierarchy[parent][kParent];
  }
  return depth;
}

cv::Size2f EllipseSize(const std::vector<cv::Point>& contour) {
  // OpenCV cannot fit an ellipse to fewer than five points, so short contours get a fixed size of
  // 2 by 2.
  return contour.size() >= 6 ? GetCircleSize(cv::fitEllipse(contour)) : cv::Size2f(2, 2);
}

}  // namespace

std::vector<double> CalculatePatternVector(std::string_view key, const FindResult& result) {
  const std::array<int, 3> block_sizes = GetThresholdBlockSizesForBnk(key);
  std::vector<double> values;
  for (std::size_t field = 0; field < block_sizes.size(); ++field) {
    const FieldVector of_field = GetVectorForField(result.FieldMatsSquare.at(field), block_sizes[field]);
    values.insert(values.end(), of_field.begin(), of_field.end());
  }
  return values;
}

std::array<int, 3> GetThresholdBlockSizesForBnk(std::string_view key) {
  // The sizes must stay odd, since adaptiveThreshold needs a centre pixel. Any other key gets 27
  // for all three fields.
  return {27, 27, key == "5000_2010Front" || key == "5000_1997Front" ? 59 : 27};
}

FieldVector GetVectorForField(const cv::Mat& square, int block_size) {
  cv::Mat enlarged;
  cv::resize(square, enlarged, {kSide, kSide}, 0, 0, cv::INTER_LINEAR);
  cv::Mat white;
  // A pixel turns white when it exceeds the mean of its block less 4, so an even area comes out
  // white and only clearly darker marks turn black.
  cv::adaptiveThreshold(enlarged, white, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, block_size, 4);
  std::vector<std::vector<cv::Point>> contours;
  std::vector<cv::Vec4i> hierarchy;
  cv::findContours(white, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);

  std::array<double, 4> at_depth{};
  std::vector<double> areas;
  std::vector<double> perimeters;
  std::vector<double> widths;
  std::vector<double> heights;
  for (std::size_t i = 0; i < contours.size(); ++i) {
    const int depth = DepthOf(i, hierarchy);
    // Contours at depth 4 or more are left out of these four counts but remain in the total.
    if (depth < std::ssize(at_depth)) ++at_depth[depth];
    // Only contours at depth 0 contribute to the areas, perimeters and ellipse sizes.
    if (depth > 0) continue;
    const cv::Size2f ellipse = EllipseSize(contours[i]);
    areas.push_back(cv::contourArea(contours[i]));
    perimeters.push_back(cv::arcLength(contours[i], true));
    widths.push_back(ellipse.width);
    heights.push_back(ellipse.height);
  }

  // clang-format off
  return {static_cast<double>(contours.size()), at_depth[0], at_depth[1], at_depth[2], at_depth[3],
          Mean(areas), GetDelta(areas),
          Mean(perimeters), GetDelta(perimeters),
          Mean(widths), GetDelta(widths),
          Mean(heights), GetDelta(heights),
          Sum(perimeters), 1.0 * cv::countNonZero(white) / (kSide * kSide)};
  // clang-format on
}

// Swaps the sides of an ellipse turned by more than 45 degrees, so that width stays the more
// horizontal one: 10 by 4 at 90 degrees becomes 4 by 10.
cv::Size2f GetCircleSize(const cv::RotatedRect& ellipse) {
  const auto within = [&](float from, float to) { return ellipse.angle >= from && ellipse.angle <= to; };
  if (within(0, 45) || within(135, 225) || within(315, 360)) return ellipse.size;
  return {ellipse.size.height, ellipse.size.width};
}

// Divides by the full count, so 1 and 3 give 1 and a single value gives 0. An empty list throws in
// Mean.
double GetDelta(const std::vector<double>& values) {
  const double mean = Mean(values);
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / static_cast<double>(values.size()));
}

}  // namespace valmora::SignCheckVq::PatternCalculator
