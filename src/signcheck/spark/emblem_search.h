// The searches of one emblem measurement. All rectangles are in the pixels of the emblem's crop.
#pragma once

#include "signcheck/result/spark_result.h"
#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

// How to find one part of an emblem next to another.
struct PartSearch {
  const HogFinder& units;  // Of the padding.
  Padding padding;
  Working working;
  const HogFinder& finder;
};

class EmblemSearch {
 public:
  // The detections and intermediate images go to `analyser`.
  EmblemSearch(BnkAnalyser& analyser, const Area& emblem_crop);

  std::optional<cv::Rect> FindEmblem(const HogFinder& finder, const Working& working);
  std::optional<cv::Rect> FindPart(const cv::Rect& base, const PartSearch& part);
  std::optional<cv::Rect> FindIn(const cv::Rect& region, const HogFinder& finder, const Working& working);

  SparkResult Failure(std::string error) const { return {std::move(error), debug_image}; }

  Area crop;
  cv::Mat debug_image;  // The crop, with everything found drawn on it.

 private:
  std::optional<cv::Rect> Marked(const std::optional<Hit>& hit);

  BnkAnalyser& analyser_;
};

}  // namespace valmora::SignCheckVq
