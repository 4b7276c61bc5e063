// What the detector found in one frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <opencv2/core/types.hpp>
#include <span>
#include <vector>

#include "recognition/detection/classes.h"

namespace valmora {

// The side of the square frame that the detector sees. Every box is in its pixels.
inline constexpr int kDetectorFrameSide = 640;

// One entry of each list for every detection, in the library's order.
struct YoloDetectResult {
  std::vector<cv::Rect> Rects;
  std::vector<Classes> ClassesList;
  std::vector<float> Scores;

  // From the library's arrays: four corner values, a class and a score for each detection.
  static YoloDetectResult Decode(std::span<const std::int32_t> points, std::span<const std::int32_t> classes,
                                 std::span<const float> scores);

  void Add(Classes kind, cv::Rect box, float score);

  // The place of the first detection of the class; the number of detections when there is none.
  std::size_t IndexOf(Classes kind) const;
  bool Has(Classes kind) const { return IndexOf(kind) < ClassesList.size(); }
  bool HasAll(std::initializer_list<Classes> kinds) const;

  // Those of the first detection of the class. They throw when there is none.
  cv::Rect Box(Classes kind) const { return Rects.at(IndexOf(kind)); }
  float Score(Classes kind) const { return Scores.at(IndexOf(kind)); }
  // Compares in double precision: the float nearest to 0.9 does not reach 0.9.
  bool Reaches(Classes kind, double limit) const { return Score(kind) >= limit; }
};

namespace RectUtils {

// Grows the box to the left and upwards only.
inline cv::Rect ExpandRect(const cv::Rect& rect, int amount) {
  return {rect.x - amount, rect.y - amount, rect.width + amount, rect.height + amount};
}

}  // namespace RectUtils
}  // namespace valmora
