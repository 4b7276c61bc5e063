/*
 * Runs the searches within one emblem's crop and draws each find on a copy of it. FindPart pads a
 * rectangle found earlier and hands it to FindIn, so one answer can be the base of the next
 * search.
 */
#include "signcheck/spark/emblem_search.h"

#include "imaging/opencv_utils.h"

namespace valmora::SignCheckVq {

// The offset in the parent is left at zero because Hit::Rect answers in the parent's pixels. With
// an offset of (300, 200), an emblem at (10, 20) would come back as (310, 220).
EmblemSearch::EmblemSearch(BnkAnalyser& analyser, const Area& emblem_crop)
    : crop{.image = emblem_crop.image, .in_photo = emblem_crop.in_photo},
      debug_image(emblem_crop.image.clone()),
      analyser_(analyser) {}

std::optional<cv::Rect> EmblemSearch::FindEmblem(const HogFinder& finder, const Working& working) {
  return Marked(analyser_.FindBest(finder, crop, working));
}

std::optional<cv::Rect> EmblemSearch::FindPart(const cv::Rect& base, const PartSearch& part) {
  return FindIn(Padded(base, part.units, part.padding), part.finder, part.working);
}

std::optional<cv::Rect> EmblemSearch::FindIn(const cv::Rect& region, const HogFinder& finder,
                                             const Working& working) {
  return Marked(analyser_.FindBest(finder, crop.Cut(region), working));
}

std::optional<cv::Rect> EmblemSearch::Marked(const std::optional<Hit>& hit) {
  if (!hit) return std::nullopt;
  VqOpenCvUtils::DrawRectOnMat(hit->Rect(), debug_image);
  return hit->Rect();
}

}  // namespace valmora::SignCheckVq
