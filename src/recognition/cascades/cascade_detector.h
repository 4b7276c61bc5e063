// Runs cascades on a cropped and reduced part of a frame, and gives their hits in the frame's pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "imaging/filter_colors.h"
#include "recognition/cascades/cascade_results.h"

namespace valmora {

struct MatTransformResult {
  cv::Mat TransformMat;
  cv::Rect CropRect;    // In the input.
  double ScaledCf = 1;  // The working width over the crop's.
};

// The cascades belong to the caller and must outlive the results.
struct CascadeDetector {
  std::optional<cv::Rect> RectForFind;
  std::optional<int> SacleWidthForFind;
  std::optional<valmora::Filter> Filter;
  std::optional<int> BlureSize;  // Of a box blur.
  valmora::Cascade* Cascade = nullptr;

  CascadeDetectorResult Detect(const cv::Mat& input) const;

  // The image to search; none when the area misses the input or the preparation fails. An area that starts
  // before the input is moved in, whereas one that ends beyond it is cut, keeping its scale.
  std::optional<MatTransformResult> GetTransformMat(const cv::Mat& input) const;

  static std::vector<CascadeResult> GetCascadeResultInOrigSize(std::vector<CascadeResult> hits,
                                                               const cv::Rect& crop, double scale);

  // Prepares the image and makes the path's folder, but writes no file.
  void SaveCropMatToFile(const cv::Mat& input, const std::filesystem::path& path) const;
};

// Prepares the image once for all of `Cascades`; its base's `Cascade` is ignored.
struct MultipleCascadeDetector : CascadeDetector {
  std::vector<valmora::Cascade*> Cascades;

  MultipleCascadeDetectorResult MultipleDetect(const cv::Mat& input) const;
};

}  // namespace valmora
