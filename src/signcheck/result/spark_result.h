// Where the emblem's bright band is in one photo.
#pragma once

#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>

namespace valmora::SignCheckVq {

struct SparkResult {
  SparkResult(double value, const cv::Mat& debug_image)
      : SparkValue(value), DebugSparkMat(debug_image.clone()) {}
  SparkResult(std::string error, const cv::Mat& debug_image)
      : Error(std::move(error)), DebugSparkMat(debug_image.clone()) {}

  std::optional<double> SparkValue;  // A fraction of the measured height, 0 at its top.
  std::string Error;
  cv::Mat DebugSparkMat;
};

}  // namespace valmora::SignCheckVq
