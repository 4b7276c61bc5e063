#include "imaging/hog.h"

#include <algorithm>
#include <stdexcept>

#include "imaging/string_utils.h"
#include "platform/base/text.h"

namespace valmora {

std::vector<float> ParseVect(std::string_view text) {
  std::vector<float> coefficients;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    coefficients.push_back(
        static_cast<float>(StringUtils::ParseInvariantDouble(text.substr(start, end - start))));
    start = end + 1;
  }
  return coefficients;
}

std::string FormatVect(const std::vector<float>& coefficients) {
  constexpr int kDecimals = 5;
  std::string text;
  for (const float coefficient : coefficients) {
    if (!text.empty()) text += ' ';
    text += ToFixedText(coefficient, kDecimals);
  }
  return text + '\n';
}

cv::HOGDescriptor MakeHogDescriptor(const HogGeometry& geometry) {
  return {geometry.window, geometry.block, geometry.block_stride, geometry.cell, geometry.bins};
}

cv::HOGDescriptor MakeHogDetector(const HogGeometry& geometry, std::string_view vect_text) {
  if (vect_text.empty()) throw std::invalid_argument("The file is missing or empty");
  cv::HOGDescriptor detector = MakeHogDescriptor(geometry);
  const std::vector<float> coefficients = ParseVect(vect_text);
  const std::size_t weights = detector.getDescriptorSize();
  if (coefficients.size() != weights && coefficients.size() != weights + 1) {
    throw std::invalid_argument(Format("The file has {0} of {1} weights", coefficients.size(), weights));
  }
  detector.setSVMDetector(coefficients);
  return detector;
}

std::vector<HogHit> SearchHog(const cv::HOGDescriptor& detector, const cv::Mat& image,
                              const HogSearch& search) {
  if (image.cols < detector.winSize.width || image.rows < detector.winSize.height) return {};

  std::vector<cv::Rect> rects;
  std::vector<double> weights;
  detector.detectMultiScale(image, rects, weights, search.hit_threshold, {}, {}, search.scale_step,
                            search.group_threshold, search.meanshift_grouping);
  std::vector<HogHit> hits;
  for (std::size_t i = 0; i < rects.size(); ++i) hits.push_back({rects[i], weights.at(i)});
  return hits;
}

}  // namespace valmora
