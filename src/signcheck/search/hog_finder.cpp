/*
 * Loads a detector on its first search and turns the raw hits into scored items. Find makes the
 * descriptor, searches the grey plane at several scales, filters the hits by Level through
 * HogDetectorResult, and stamps the survivors with the search's time. The cached descriptor is
 * shared state that Find writes although it is const.
 */
#include "signcheck/search/hog_finder.h"

#include <algorithm>
#include <chrono>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "foundation/files/asset_path.h"
#include "imaging/hog.h"
#include "platform/base/text.h"

namespace valmora::SignCheckVq {

HogDetectorResult::HogDetectorResult(std::vector<cv::Rect> rects, std::vector<double> weights,
                                     double min_level)
    : Rects(std::move(rects)), Weights(std::move(weights)) {
  for (std::size_t i = 0; i < Rects.size(); ++i) {
    if (Weights.at(i) >= min_level) HogDetectorResultItems.push_back({Rects[i], Weights[i]});
  }
}

std::vector<HogDetectorResultItem> HogFinder::Find(const cv::Mat& image, bool save_only_max_weight) const {
  // The descriptor is stored before its file is read. If reading throws, one without SVM weights
  // stays behind, so the file is not read again and HasFailedToLoad can tell.
  if (!HOGDescriptor) {
    HOGDescriptor = std::make_shared<cv::HOGDescriptor>(MakeHogDescriptor({Window()}));
    try {
      *HOGDescriptor = MakeHogDetector({Window()}, VqAssetPath::GetFileText(CascadePath));
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(Format("Cannot read {0}: {1}", CascadePath, error.what()));
    }
  }
  const auto start = std::chrono::steady_clock::now();
  // An image smaller than the window, or an empty one, gives no detections. The loading above has
  // run by then, so a bad file is reported even for such an image.
  if (image.cols < Width || image.rows < Height) return {};

  std::vector<cv::Rect> rects;
  std::vector<double> weights;
  for (const HogHit& hit : SearchHog(*HOGDescriptor, GreyOf(image), {.scale_step = HogScale})) {
    rects.push_back(hit.Rect);
    weights.push_back(hit.Weight);
  }
  auto items = HogDetectorResult(std::move(rects), std::move(weights), Level).HogDetectorResultItems;

  const std::chrono::duration<double, std::milli> run_time = std::chrono::steady_clock::now() - start;
  for (HogDetectorResultItem& item : items) item.RunTimeMs = run_time.count();
  if (!save_only_max_weight || items.empty()) return items;
  return {*std::ranges::max_element(items, {}, &HogDetectorResultItem::Score)};
}

std::optional<HogDetectorResultItem> HogFinder::FindOnlyOne(const cv::Mat& image) const {
  std::vector<HogDetectorResultItem> best = Find(image, true);
  if (best.empty()) return std::nullopt;
  best.front().DetectorName = Name;
  return best.front();
}

// A detector that has not searched yet has no descriptor and does not count as failed.
bool HogFinder::HasFailedToLoad() const { return HOGDescriptor && HOGDescriptor->svmDetector.empty(); }

cv::Mat HogFinder::GreyOf(const cv::Mat& image) {
  if (image.channels() == 1) return image;
  cv::Mat grey;
  cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
  return grey;
}

}  // namespace valmora::SignCheckVq
