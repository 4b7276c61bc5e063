// Resizing, cropping, rectangle arithmetic and debug drawing. Every returned image is a new one, and
// every rounding takes halves to even.
#pragma once

#include <opencv2/imgproc.hpp>

namespace valmora {
namespace OpenCvUtils {

// The other side keeps the proportions and is at least 1.
cv::Mat GetResizeMatByHeight(const cv::Mat& image, int height, int interpolation = cv::INTER_AREA);
cv::Mat GetResizeMatByWidth(const cv::Mat& image, int width, int interpolation = cv::INTER_AREA);

// A Gaussian blur with a square kernel of this odd size.
cv::Mat GetBlureMat(const cv::Mat& image, int kernel);

// 255 where the pixel is above `value`, else 0.
cv::Mat GetThresholdMat(const cv::Mat& image, double value);

// Clips `rect` in place, short of the image's last row and column and to no less than one pixel.
cv::Rect GetCropRect(const cv::Mat& image, cv::Rect& rect);

// A copy of the region, which is clipped in place. Throws when it starts beyond the image.
cv::Mat GetCropMat(const cv::Mat& image, cv::Rect& rect);
inline cv::Mat GetCropMat(const cv::Mat& image, cv::Rect&& rect) { return GetCropMat(image, rect); }

// A rectangle of `resized` in the pixels of `source`.
cv::Rect ResizeRectByMat(const cv::Rect& rect, const cv::Mat& source, const cv::Mat& resized);

cv::Rect TransportRectToPoint(const cv::Rect& rect, cv::Point2d point);

// Grows a hit by amounts in the pixels of the window that found it; negative amounts shrink it.
cv::Rect AddPaddingToRect(const cv::Rect& rect, cv::Size window, float left, float right, float top,
                          float bottom);

template <typename Finder>
requires requires(const Finder& finder) { cv::Size(finder.Width, finder.Height); }
cv::Rect AddPaddingToRect(const cv::Rect& rect, const Finder& finder, float left, float right, float top,
                          float bottom) {
  return AddPaddingToRect(rect, cv::Size(finder.Width, finder.Height), left, right, top, bottom);
}

// Insets the rectangle by shares of its size; negative shares grow it.
cv::Rect GetCropRectForMatWithPercentPadding(const cv::Rect& rect, double left, double right, double top,
                                             double bottom);

// Rounded to whole pixels.
cv::Point2d GetCenterOfRect(const cv::Rect& rect);
cv::Point2d GetCenterOfLine(cv::Point2d from, cv::Point2d to);

inline const cv::Scalar kDebugColour{255, 0, 255, 255};

void DrawRectOnMat(const cv::Rect& rect, cv::Mat& image, const cv::Scalar& colour = kDebugColour);
void DrawHorisontalLine(cv::Mat& image, int row, const cv::Scalar& colour = kDebugColour, int thickness = 2);
void DrawVerticalLine(cv::Mat& image, int column, const cv::Scalar& colour = kDebugColour);

}  // namespace OpenCvUtils

// The analysis library's name for the same.
namespace VqOpenCvUtils = OpenCvUtils;

}  // namespace valmora
