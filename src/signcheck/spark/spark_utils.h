// Finds the bright band in a crop of an emblem, as one run of bright rows.
#pragma once

#include <limits>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace valmora::SignCheckVq::SparkUtils {

// Every crop is measured at this height.
inline constexpr int kRows = 400;

struct BandLimits {
  double level;      // A row is bright from this share of the way from the darkest row to the brightest.
  double min_range;  // Between those two rows.
  double min_length = 0;
  double max_length = std::numeric_limits<double>::infinity();
};

// The middle of the only bright run of an acceptable length; nothing when there are none or several.
std::optional<double> CentreOfOnlyBand(const std::vector<double>& profile, const BandLimits& limits);

// The band's centre as a fraction of the RGB crop's height: for the 1000 note, and for the 5000 note.
std::optional<float> GetGreenSparkValueUseMask(const cv::Mat& crop);
std::optional<float> GetGreenSparkValue(const cv::Mat& crop);

// Marks a measuring rectangle and its band on a debug image.
void DrawBand(const cv::Rect& measured, std::optional<float> value, cv::Mat& debug_image);

}  // namespace valmora::SignCheckVq::SparkUtils
