// What one cascade, or several competing ones, found in a frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognition/cascades/cascade.h"

namespace valmora {

struct CascadeDetectorResult {
  const valmora::Cascade* Cascade = nullptr;
  cv::Mat InputMat;
  std::vector<CascadeResult> AllResults;  // In the input's pixels.

  bool IsEmpty() const { return AllResults.empty(); }
  // The heaviest hit; the first among equals.
  std::optional<CascadeResult> FirstResult() const;
  // Its weight, or -1 without a hit.
  double BestWeight() const;
  // That hit grown by amounts in window pixels; negative amounts shrink it.
  std::optional<CascadeResult> GetResultWithExpand(int left, int top, int right, int bottom) const;
};

struct MultipleCascadeDetectorResult {
  std::vector<CascadeDetectorResult> CascadeDetectorResults;  // One for each cascade, in their order.

  static MultipleCascadeDetectorResult Empty() { return {}; }

  bool IsAllEmpty() const { return !BestResult(); }
  // The result with the heaviest hit; the first among equals.
  std::optional<CascadeDetectorResult> BestResult() const;
  // Unknown without a hit; Null when the best cascade stands for no year.
  Modification BestBnkModification() const;
  CascadeDetectorResult GetResultForCascade(const Cascade& cascade) const;
  // "Year1997=2.5; Year2004=-1"
  std::string DebugCascadeResults() const;
};

}  // namespace valmora
