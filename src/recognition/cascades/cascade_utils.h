// Operations on a HogCascade with all that is nested in it, and a pyramid search that does not group.
#pragma once

#include <optional>

#include "recognition/cascades/hog_cascade.h"

namespace valmora {

namespace CascadeUtils {

// Loads the files. Throws at the first that is missing or malformed.
void InitHogCascade(HogCascade& cascade);

void ClearCascade(SimpleCascade& cascade);
DetectorResult GetAllResultsForCascades(const SimpleCascade& cascade);

}  // namespace CascadeUtils

struct HogResult {
  cv::Rect Rect;
  double Weight = 0;
  double Scale = 0;  // The hit's width over the window's.
};

namespace HogMultiRun {

// The heaviest single window of any size; none when its weight is below 0.
std::optional<HogResult> DetectHogMultiSize(const cv::HOGDescriptor& descriptor, double hit,
                                            const cv::Mat& image);

}  // namespace HogMultiRun
}  // namespace valmora
