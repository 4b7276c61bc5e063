/*
 * Runs detectors on parts of a photo and translates what they find back to its coordinates.
 * FindBest and FindAll share Run, which brings an area to its working size, searches it and
 * returns hits that remember their area. A hit can then give its rectangle or cut out a smaller
 * area for the next search.
 */
#include "signcheck/search/bnk_analyser.h"

#include <stdexcept>

#include "imaging/opencv_utils.h"

namespace valmora::SignCheckVq {
namespace {

// An area that the photo's edge has clipped to a sliver holds no landmark, and would grow to gigabytes
// at its working size.
bool IsSliver(const cv::Mat& image, const Working& working) {
  constexpr double kLongestSide = 4096;
  // Compares the other side's length after resizing with the limit, multiplied out to avoid a
  // division. At width 400 an area 10 wide and 200 high would become 8000 high: 80000 > 40960. The
  // factor 1.0 keeps the products from overflowing int.
  if (working.width > 0) return 1.0 * working.width * image.rows > kLongestSide * image.cols;
  return 1.0 * working.height * image.cols > kLongestSide * image.rows;
}

}  // namespace

cv::Rect Padded(const cv::Rect& rect, const HogFinder& units, const Padding& padding) {
  return VqOpenCvUtils::AddPaddingToRect(rect, units, padding.left, padding.right, padding.top,
                                         padding.bottom);
}

Area Area::Cut(cv::Rect rect) const {
  const cv::Mat part = VqOpenCvUtils::GetCropMat(image, rect);
  // Offsets add up over nested cuts: a cut at (10, 5) in an area at (100, 50) lies at (110, 55) in
  // the photo.
  return {part, rect.tl(), in_photo + rect.tl()};
}

// A positive width takes precedence over height. Blur and plane come after resizing, so their
// effect relates to the working size.
cv::Mat Working::ImageOf(const cv::Mat& area) const {
  cv::Mat image = width > 0 ? VqOpenCvUtils::GetResizeMatByWidth(area, width, interpolation)
                            : VqOpenCvUtils::GetResizeMatByHeight(area, height, interpolation);
  if (blur > 0) image = VqOpenCvUtils::GetBlureMat(image, blur);
  return plane ? plane(image) : image;
}

cv::Rect Hit::Rect() const {
  return VqOpenCvUtils::TransportRectToPoint(VqOpenCvUtils::ResizeRectByMat(item.Rect, area.image, working),
                                             area.in_parent);
}

// The padding is added at working size, before the rectangle is scaled back to the area.
Area Hit::Cut(const Padding& padding) const {
  return area.Cut(VqOpenCvUtils::ResizeRectByMat(Padded(item.Rect, *finder, padding), area.image, working));
}

std::optional<Hit> BnkAnalyser::FindBest(const HogFinder& finder, const Area& area, const Working& working,
                                         Listed listed) {
  const std::vector<Hit> best = Run(finder, area, working, true);
  if (best.empty()) return std::nullopt;
  if (listed == Listed::Yes) DebugDetectorResults->push_back(best.front().item);
  return best.front();
}

std::vector<Hit> BnkAnalyser::FindAll(const HogFinder& finder, const Area& area, const Working& working) {
  return Run(finder, area, working, false);
}

// Run only notes a detector that failed to load and carries on, so a caller must ask here to learn
// of it.
void BnkAnalyser::RequireLoadedDetectors() const {
  if (!unloaded_file_.empty()) throw std::runtime_error("Cannot read " + unloaded_file_);
}

std::vector<Hit> BnkAnalyser::Run(const HogFinder& finder, const Area& area, const Working& working,
                                  bool only_best) {
  // Noted before the sliver check, so that a skipped search still reports its detector.
  if (finder.HasFailedToLoad()) unloaded_file_ = finder.CascadePath;
  if (IsSliver(area.image, working)) return {};
  const cv::Mat image = working.ImageOf(area.image);
  AddDisposeMat(image);

  DetectionList items;
  // A guide, when set, replaces the detector's search. It is not told only_best, so FindBest takes
  // the first of whatever it returns.
  if (guide_) {
    items = guide_({finder, {area.in_photo, area.image.size()}, working, image});
  } else if (!only_best) {
    items = finder.Find(image, false);
  } else if (const auto best = finder.FindOnlyOne(image)) {
    items = {*best};
  }

  std::vector<Hit> hits;
  // Hits keep a pointer to the finder, which must outlive them for Cut to work.
  for (const HogDetectorResultItem& item : items) hits.push_back({item, &finder, area, image});
  return hits;
}

}  // namespace valmora::SignCheckVq
