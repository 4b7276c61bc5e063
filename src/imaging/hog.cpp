#include "imaging/hog.h"

#include <algorithm>
#include <stdexcept>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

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

// OpenCV's own multi-scale search runs its scales on several threads, and each scale adds its windows and
// then, in a second step, their weights to the shared lists: another scale may add its own in between, so
// that weights land on other windows and the grouping differs from run to run. So each scale is searched here
// on its own, the same way, and the scales' windows are joined in their order, as OpenCV's search joins them
// on one thread.
std::vector<HogHit> SearchHog(const cv::HOGDescriptor& detector, const cv::Mat& image,
                              const HogSearch& search) {
  const cv::Size window = detector.winSize;
  if (image.cols < window.width || image.rows < window.height) return {};

  std::vector<double> scales{1};
  while (std::ssize(scales) < detector.nlevels && search.scale_step > 1) {
    const double scale = scales.back() * search.scale_step;
    if (cvRound(image.cols / scale) < window.width || cvRound(image.rows / scale) < window.height) break;
    scales.push_back(scale);
  }
  struct Found {
    std::vector<cv::Point> corners;
    std::vector<double> weights;
  };
  std::vector<Found> found(scales.size());
  const auto search_levels = [&](const cv::Range& range) {
    for (int level = range.start; level < range.end; ++level) {
      const double scale = scales[level];
      const cv::Size size(cvRound(image.cols / scale), cvRound(image.rows / scale));
      cv::Mat scaled = image;
      if (size != image.size()) cv::resize(image, scaled, size, 0, 0, cv::INTER_LINEAR_EXACT);
      detector.detect(scaled, found[level].corners, found[level].weights, search.hit_threshold,
                      detector.blockStride);
    }
  };
  const cv::Range levels(0, static_cast<int>(scales.size()));
#ifdef __SANITIZE_THREAD__
  // ThreadSanitizer cannot see how OpenCV's pool hands work to its threads, and would report every level.
  search_levels(levels);
#else
  cv::parallel_for_(levels, search_levels);
#endif
  std::vector<cv::Rect> rects;
  std::vector<double> weights;
  std::vector<double> scale_of_rect;
  for (std::size_t level = 0; level < scales.size(); ++level) {
    const double scale = scales[level];
    const cv::Size size(cvRound(window.width * scale), cvRound(window.height * scale));
    for (std::size_t i = 0; i < found[level].corners.size(); ++i) {
      const cv::Point corner = found[level].corners[i];
      rects.emplace_back(cvRound(corner.x * scale), cvRound(corner.y * scale), size.width, size.height);
      weights.push_back(found[level].weights.at(i));
      scale_of_rect.push_back(scale);
    }
  }
  if (search.meanshift_grouping) {
    cv::groupRectangles_meanshift(rects, weights, scale_of_rect, search.group_threshold, window);
  } else {
    detector.groupRectangles(rects, weights, static_cast<int>(search.group_threshold), 0.2);
  }
  // What lies outside the image is cut off, and a window left with nothing goes.
  std::vector<HogHit> hits;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const cv::Rect inside = rects[i] & cv::Rect({}, image.size());
    if (inside.area() > 0) hits.push_back({inside, weights.at(i)});
  }
  return hits;
}

}  // namespace valmora
