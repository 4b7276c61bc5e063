/*
 * Runs searches in one frame, each in an area that may depend on an earlier hit. Chain turns the
 * area into a rectangle, lets its Searcher search there and stores the result under the cascade's
 * address, where later areas and weights are looked up. So a parent has to be searched before its
 * dependants, and cascades must stay in place while the chain is in use. Hits of a HogCascade are
 * returned but not stored.
 */
#include "recognition/cascades/chain.h"

#include "platform/base/text.h"
#include "recognition/cascades/cascade_utils.h"

namespace valmora {

Cutout Cutout::Inside(const cv::Rect& rect) const {
  const cv::Rect clipped = rect & cv::Rect({}, pixels.size());
  // Working-frame pixels per pixel of the image. If 100 of them were resized to 200 columns,
  // column 40 lies 40 * 0.5 = 20 from `place.x`.
  const double across = place.width / pixels.cols;
  const double down = place.height / pixels.rows;
  return {MatUtils::GetInsideMat(pixels, clipped),
          {place.x + across * clipped.x, place.y + down * clipped.y, across * clipped.width,
           down * clipped.height}};
}

Cutout Cutout::InsideWithPadding(const cv::Rect& rect, int preferred_width, WindowMargins margins) const {
  return Inside(MatUtils::GetInsideRectWithPadding(pixels.size(), rect, preferred_width, margins));
}

Searcher& Searcher::Packaged() {
  static Searcher searcher;
  return searcher;
}

CascadeDetectorResult Searcher::Search(const CascadeDetector& detector, const cv::Mat& frame) {
  return detector.Detect(frame);
}

MultipleCascadeDetectorResult Searcher::SearchAll(const MultipleCascadeDetector& detector,
                                                  const cv::Mat& frame) {
  return detector.MultipleDetect(frame);
}

DetectorResult Searcher::SearchOnce(HogCascade& cascade, const Cutout& image) {
  if (!cascade.HogDescriptor) CascadeUtils::InitHogCascade(cascade);
  return cascade.FindHogCascade(image.pixels);
}

std::optional<std::string> Chain::FirstMiss(std::initializer_list<ChainStep> steps) {
  for (const ChainStep& step : steps) {
    // The reason gets the notes of the steps before this one, whose own note is added only after a
    // hit.
    if (!Find(step.cascade, step.width, step.area)) return Format(step.miss, notes_);
    Note(Format(step.note, Weight(step.cascade)));
  }
  return {};
}

bool Chain::Find(Cascade& cascade, int width, const ChainArea& area, std::optional<Filter> plane) {
  // The right side is evaluated first, so when RectOf throws, no empty entry is left for this
  // cascade.
  results_[&cascade] = searcher_.Search(
      {.RectForFind = RectOf(area), .SacleWidthForFind = width, .Filter = plane, .Cascade = &cascade},
      frame_);
  return Found(cascade);
}

MultipleCascadeDetectorResult Chain::FindAll(std::vector<Cascade*> cascades, int width,
                                             const ChainArea& area) {
  const MultipleCascadeDetector detector{{.RectForFind = RectOf(area), .SacleWidthForFind = width},
                                         std::move(cascades)};
  MultipleCascadeDetectorResult result = searcher_.SearchAll(detector, frame_);
  // Reads the detector's list, since `cascades` has been moved from.
  for (const Cascade* cascade : detector.Cascades) results_[cascade] = result.GetResultForCascade(*cascade);
  return result;
}

std::optional<HogMatch> Chain::Find(HogCascade cascade, const Cutout& image) {
  // `cascade` is a copy, so a descriptor loaded here does not reach the caller's object.
  const DetectorResult result = searcher_.SearchOnce(cascade, image);
  if (result.IsEmptyRez()) return {};
  return HogMatch{result.Rects.front(), result.RectsWithBorder.front(), result.Weights.front()};
}

cv::Rect Chain::RectOf(const ChainArea& area) const {
  if (!area.parent) return {{}, frame_.size()};
  // Positive margins move the edges outward here, but inward in InsideWithPadding.
  const auto [left, top, right, bottom] = area.margins;
  return results_.at(area.parent).GetResultWithExpand(left, top, right, bottom).value().Rect;
}

}  // namespace valmora
