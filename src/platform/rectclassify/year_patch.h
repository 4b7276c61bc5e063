// Cuts a printed year out of a frame in the form in which the classifier sees it.
#pragma once

#include <opencv2/core/mat.hpp>

namespace valmora::rectclassify {

// The side of the square frame in which detections and the classifier's regions are given.
inline constexpr int kDetectorSide = 640;

inline const cv::Size kYearPatchSize(80, 40);

// The part of `region` that lies in an image of that size. Any numbers are safe.
cv::Rect Clip(const cv::Rect2d& region, cv::Size image);

// The mean of the colour channels as floats, so that their order does not matter.
cv::Mat Brightness(const cv::Mat& image);

// The brightness of `region` (detector pixels) and a small margin, at `kYearPatchSize`. Empty when the
// region lies outside the image.
cv::Mat YearPatch(const cv::Mat& image, const cv::Rect2d& region);

}  // namespace valmora::rectclassify
