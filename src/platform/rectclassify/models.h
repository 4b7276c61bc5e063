// The two networks, with the preparation of their inputs and the decoding of their outputs (see README.md).
#pragma once

#include <cstdint>
#include <opencv2/dnn/dnn.hpp>
#include <span>
#include <vector>

namespace valmora::rectclassify {

struct Detection {
  cv::Rect2f box;  // in the image's pixels
  int class_id = 0;
  float score = 0;
};

// Both constructors run their model once, and throw unless it loads and its output has the right shape.
class Detector {
 public:
  explicit Detector(std::span<const std::uint8_t> onnx);

  // Best first.
  std::vector<Detection> Detect(const cv::Mat& image);

 private:
  cv::dnn::Net net_;
  cv::Mat input_;  // kept, to spare each frame a large allocation
};

class YearClassifier {
 public:
  explicit YearClassifier(std::span<const std::uint8_t> onnx);

  // `region` is in detector pixels. Empty when it lies outside the image.
  std::vector<float> Probabilities(const cv::Mat& image, const cv::Rect2d& region);

 private:
  cv::dnn::Net net_;
};

}  // namespace valmora::rectclassify
