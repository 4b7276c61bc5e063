/*
 * Picks the winners among the hits that cascades have reported. Within one cascade the heaviest
 * hit counts; between competing cascades the one with the heaviest hit wins, and its year is the
 * answer. A cascade without hits weighs -1 and cannot win.
 */
#include "recognition/cascades/cascade_results.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

// Null means that there is a result but no year belongs to it, which keeps it apart from Unknown,
// the answer when nothing was hit.
Modification YearOf(const CascadeDetectorResult& result) {
  return result.Cascade ? result.Cascade->BnkModification.value_or(Modification::Null) : Modification::Null;
}

}  // namespace

std::optional<CascadeResult> CascadeDetectorResult::FirstResult() const {
  if (IsEmpty()) return {};
  return *std::ranges::max_element(AllResults, {}, &CascadeResult::Weight);
}

double CascadeDetectorResult::BestWeight() const { return IsEmpty() ? -1 : FirstResult()->Weight; }

std::optional<CascadeResult> CascadeDetectorResult::GetResultWithExpand(int left, int top, int right,
                                                                        int bottom) const {
  if (!Cascade || IsEmpty()) return {};
  const auto [rect, weight] = *FirstResult();
  // Frame pixels per window pixel, taken from the width and used for the height too. A hit at x
  // 100 and 160 wide from a window of 80 gives 2; with left -10 and right -5 it moves to x 120 and
  // becomes 130 wide.
  const double unit = static_cast<double>(rect.width) / Cascade->WinSize.width;
  return CascadeResult{
      {RoundToEven(rect.x - unit * left), RoundToEven(rect.y - unit * top),
       RoundToEven(rect.width + unit * (left + right)), RoundToEven(rect.height + unit * (top + bottom))},
      weight};
}

std::optional<CascadeDetectorResult> MultipleCascadeDetectorResult::BestResult() const {
  const CascadeDetectorResult* best = nullptr;
  for (const CascadeDetectorResult& result : CascadeDetectorResults) {
    // Only a strictly heavier hit replaces the best, so the order of the cascades settles ties.
    if (!result.IsEmpty() && (!best || result.BestWeight() > best->BestWeight())) best = &result;
  }
  if (!best) return {};
  return *best;
}

Modification MultipleCascadeDetectorResult::BestBnkModification() const {
  const auto best = BestResult();
  return best ? YearOf(*best) : Modification::Unknown;
}

CascadeDetectorResult MultipleCascadeDetectorResult::GetResultForCascade(const Cascade& cascade) const {
  // Cascades are matched by address, so a copy with the same settings is not found. The default
  // result returned then has no cascade and no hits.
  const auto result = std::ranges::find(CascadeDetectorResults, &cascade, &CascadeDetectorResult::Cascade);
  return result == CascadeDetectorResults.end() ? CascadeDetectorResult() : *result;
}

std::string MultipleCascadeDetectorResult::DebugCascadeResults() const {
  std::string text;
  for (const CascadeDetectorResult& result : CascadeDetectorResults) {
    if (!text.empty()) text += "; ";
    text += Format("{0}={1}", ToText(YearOf(result)), result.BestWeight());
  }
  return text;
}

}  // namespace valmora
