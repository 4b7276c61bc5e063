/*
 * Works on trees of nested cascades, loading, clearing or collecting them from the parent down,
 * and searches an image at many sizes for the single best HOG hit. The tree functions recurse
 * through InsideCascades, so the nesting must not form a cycle. The multi-size search shrinks the
 * image and keeps the window fixed, then scales the hit back up.
 */
#include "recognition/cascades/cascade_utils.h"

#include <opencv2/imgproc.hpp>

#include "platform/base/numbers.h"

namespace valmora {
namespace {

constexpr double kPyramidStep = 1.05;

template <typename Item>
void Append(std::vector<Item>& list, const std::vector<Item>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void CascadeUtils::InitHogCascade(HogCascade& cascade) {
  // A file that fails to load throws out of the whole walk; cascades loaded before it keep their
  // descriptors.
  cascade.LoadDescriptor();
  for (const InsideCascade& inside : cascade.InsideCascades) {
    // The cast gives null for a nested cascade of another kind, which is passed over along with
    // whatever is nested in it.
    if (auto* nested = dynamic_cast<HogCascade*>(inside.Cascade.get())) InitHogCascade(*nested);
  }
}

void CascadeUtils::ClearCascade(SimpleCascade& cascade) {
  cascade.DetectorResults = {};
  for (const InsideCascade& inside : cascade.InsideCascades) ClearCascade(*inside.Cascade);
}

DetectorResult CascadeUtils::GetAllResultsForCascades(const SimpleCascade& cascade) {
  DetectorResult all = cascade.DetectorResults;
  for (const InsideCascade& inside : cascade.InsideCascades) {
    const DetectorResult nested = GetAllResultsForCascades(*inside.Cascade);
    // All four lists are joined in the same order, the parent's entries before those of its nested
    // cascades.
    Append(all.AreaRects, nested.AreaRects);
    Append(all.Rects, nested.Rects);
    Append(all.RectsWithBorder, nested.RectsWithBorder);
    Append(all.Weights, nested.Weights);
  }
  return all;
}

std::optional<HogResult> HogMultiRun::DetectHogMultiSize(const cv::HOGDescriptor& descriptor, double hit,
                                                         const cv::Mat& image) {
  const cv::Size window = descriptor.winSize;
  HogResult best{.Weight = -1};
  // An image 100 wide with a window of 80 is searched at factors 1 to about 1.22, five levels, if
  // its height allows; the next level would be 78 wide.
  for (double factor = 1;; factor *= kPyramidStep) {
    const cv::Size size(RoundToEven(image.cols / factor), RoundToEven(image.rows / factor));
    // A level must exceed the window both ways, so an image of exactly the window's size is not
    // searched.
    if (window.width >= size.width || window.height >= size.height) break;
    cv::Mat level;
    cv::resize(image, level, size, 0, 0, cv::INTER_CUBIC);

    std::vector<cv::Point> corners;
    std::vector<double> weights;
    descriptor.detect(level, corners, weights, hit);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Equal weights keep the earlier hit, which comes from the larger level and so marks the
      // smaller area.
      if (weights[i] <= best.Weight) continue;
      best.Weight = weights[i];
      best.Rect = {RoundToEven(factor * corners[i].x), RoundToEven(factor * corners[i].y),
                   RoundToEven(window.width * factor), RoundToEven(window.height * factor)};
    }
  }
  // The start value of -1 lets a hit of negative weight become the best, but it is dropped here. A
  // weight of 0 counts as found.
  if (best.Weight < 0) return {};
  // Taken from the rounded width, so it can differ slightly from the level's factor but agrees
  // with the rectangle.
  best.Scale = static_cast<double>(best.Rect.width) / window.width;
  return best;
}

}  // namespace valmora
