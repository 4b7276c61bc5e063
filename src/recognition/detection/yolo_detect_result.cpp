/*
 * Turns the library's flat arrays into three parallel lists and answers questions about them by
 * class. Add is what keeps the lists equally long, and the lookups depend on that.
 */
#include "recognition/detection/yolo_detect_result.h"

#include <algorithm>

namespace valmora {

YoloDetectResult YoloDetectResult::Decode(std::span<const std::int32_t> points,
                                          std::span<const std::int32_t> classes,
                                          std::span<const float> scores) {
  YoloDetectResult result;
  // The points must hold four values, and the scores one, for each class.
  for (std::size_t index = 0; index < classes.size(); ++index) {
    const auto corners = points.subspan(4 * index, 4);
    // Corners 10, 20, 110, 70 become a box at (10, 20), 100 wide and 50 high.
    const cv::Rect box(corners[0], corners[1], corners[2] - corners[0], corners[3] - corners[1]);
    result.Add(static_cast<Classes>(classes[index]), box, scores[index]);
  }
  return result;
}

void YoloDetectResult::Add(Classes kind, cv::Rect box, float score) {
  Rects.push_back(box);
  ClassesList.push_back(kind);
  Scores.push_back(score);
}

std::size_t YoloDetectResult::IndexOf(Classes kind) const {
  return std::ranges::find(ClassesList, kind) - ClassesList.begin();
}

bool YoloDetectResult::HasAll(std::initializer_list<Classes> kinds) const {
  return std::ranges::all_of(kinds, [this](Classes kind) { return Has(kind); });
}

}  // namespace valmora
