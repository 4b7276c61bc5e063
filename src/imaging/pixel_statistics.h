// Pixel values as arrays, and their trimmed means, row profiles and runs. Images are of one 8-bit
// channel unless said otherwise.
#pragma once

#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <span>
#include <vector>

#include "imaging/pair.h"

namespace valmora {
namespace OpenCvUtils {

// Row by row.
std::vector<std::uint8_t> GetAllBytePixelsFromMat(const cv::Mat& image);
std::vector<int> GetAllPixelsFromMat(const cv::Mat& image);

// Throw std::out_of_range beyond the array.
std::uint8_t GetPixelInMatArray(const std::vector<std::uint8_t>& pixels, int width, int height, int row,
                                int column);
void SetPixelInMatArray(std::vector<std::uint8_t>& pixels, int width, int height, int row, int column,
                        std::uint8_t value);

// The mean of that share of the largest, or smallest, values; 0 when the share holds none.
double GetMaxFromArray(std::span<const int> values, double share);
double GetMaxFromArray(std::span<const std::uint8_t> values, double share);
double GetMinFromArray(std::span<const int> values, double share);
double GetMinFromArray(std::span<const std::uint8_t> values, double share);

// The mean of each row.
std::vector<double> GetHistogramByRowsForMat(const cv::Mat& image);
// The same of the pixels that differ from the mask by 2 or more; rows without any are interpolated.
std::vector<double> GetHistogramByRowsForMat(const cv::Mat& image, const cv::Mat& mask, int mask_value = 0);

// Inner gaps become straight lines and outer ones repeat the nearest value; zeros without any value.
std::vector<double> GetContiniousArray(const std::vector<std::optional<double>>& values);

// The first and last index of every run of values from `min` to `max`.
std::vector<Pair<int, int>> GetDiapasonsIndexesBetween(const std::vector<double>& values, double min,
                                                       double max);
// The runs whose last index less their first is from `min_length` to `max_length`.
std::vector<Pair<int, int>> GetDiapasonsLengthsBetween(std::vector<Pair<int, int>> runs, double min_length,
                                                       double max_length);

// How colourful an RGB image is: the mean distance between a pixel's largest and smallest channel,
// 0 to 255. What is not an 8-bit colour image gives 0, so that a failure never passes for colour.
double GetBlackWhiteCf(const cv::Mat& image);

}  // namespace OpenCvUtils

namespace VqOpenCvUtils = OpenCvUtils;

}  // namespace valmora
