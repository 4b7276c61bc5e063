// One landmark's detector: a HOG descriptor with a linear SVM, run at several scales.
#pragma once

#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>
#include <vector>

namespace cv {
struct HOGDescriptor;
}

namespace valmora::SignCheckVq {

struct HogDetectorResultItem {
  cv::Rect Rect;  // In the pixels of the searched image.
  double Score = 0;
  std::string DetectorName;
  double RunTimeMs = 0;
};

// The detections whose weight is not below a level, in the order given.
struct HogDetectorResult {
  HogDetectorResult(std::vector<cv::Rect> rects, std::vector<double> weights, double min_level);

  std::vector<cv::Rect> Rects;
  std::vector<double> Weights;
  std::vector<HogDetectorResultItem> HogDetectorResultItems;
};

// For one thread at a time.
struct HogFinder {
  std::string Name;
  std::string CascadePath;  // Of the ".vect" file in the packaged data.
  int Width = 124;
  int Height = 28;
  float Level = 0.3f;
  float HogScale = 1.05f;
  // Made by the first search. When its file is bad that search throws, and later ones find nothing.
  mutable std::shared_ptr<cv::HOGDescriptor> HOGDescriptor;

  std::vector<HogDetectorResultItem> Find(const cv::Mat& image, bool save_only_max_weight) const;
  // The best detection, under the finder's name.
  std::optional<HogDetectorResultItem> FindOnlyOne(const cv::Mat& image) const;

  bool HasFailedToLoad() const;
  cv::Size Window() const { return {Width, Height}; }

  // The plane that is searched. The detectors are trained on it, with red and blue weighted as in BGR
  // whatever the image's own order.
  static cv::Mat GreyOf(const cv::Mat& image);
};

}  // namespace valmora::SignCheckVq
