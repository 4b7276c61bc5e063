#include "imaging/hog.h"

#include <algorithm>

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
  cv::HOGDescriptor detector = MakeHogDescriptor(geometry);
  detector.setSVMDetector(ParseVect(vect_text));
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
