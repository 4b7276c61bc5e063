// The contour-pattern vector of a note: statistics of the contours in each locally thresholded field.
#pragma once

#include <array>
#include <opencv2/core/mat.hpp>
#include <string_view>
#include <vector>

#include "signcheck/result/find_result.h"

namespace valmora::SignCheckVq::PatternCalculator {

// The number of contours, and of those at depths 0 to 3; the mean and spread of their area, perimeter,
// ellipse width and ellipse height; the sum of their perimeters; the share of white.
using FieldVector = std::array<double, 15>;

// 45 values. Throws when the result has fewer than three square images, or one without a contour.
std::vector<double> CalculatePatternVector(std::string_view key, const FindResult& result);

std::array<int, 3> GetThresholdBlockSizesForBnk(std::string_view key);
FieldVector GetVectorForField(const cv::Mat& square, int block_size);

// The ellipse's size, with the more nearly horizontal axis as its width.
cv::Size2f GetCircleSize(const cv::RotatedRect& ellipse);

// The standard deviation of a whole population.
double GetDelta(const std::vector<double>& values);

}  // namespace valmora::SignCheckVq::PatternCalculator
