/*
 * Resizes, crops and blurs images, and moves rectangles between images of different scale. The
 * public functions share a few helpers: Ratio and Scaled do the scaling in float, Resized keeps
 * sizes valid, and Clip limits one axis at a time. Computed coordinates pass through RoundToEven,
 * which throws when an int cannot hold the result. Apart from GetCropRect and GetCropMat, the
 * rectangle functions do not check against an image's bounds.
 */
#include "imaging/opencv_utils.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace valmora::OpenCvUtils {
namespace {

constexpr int kLineThickness = 2;

// Both sides are converted first, since an integer division would lose the fraction.
float Ratio(int numerator, int denominator) {
  return static_cast<float>(numerator) / static_cast<float>(denominator);
}

int Scaled(auto length, float factor) { return RoundToEven(static_cast<float>(length) * factor); }

// What `other` becomes when `given` is resized to `wanted`.
int OtherSide(int wanted, int given, int other) {
  // For a width of 10 from an image of 40 by 10: 10 / (40 / 10) = 2.5, which rounds to 2.
  return RoundToEven(static_cast<float>(wanted) / Ratio(given, other));
}

cv::Mat Resized(const cv::Mat& image, int width, int height, int interpolation) {
  cv::Mat resized;
  // cv::resize refuses an empty target, and a narrow request can round the other side to 0.
  cv::resize(image, resized, {std::max(width, 1), std::max(height, 1)}, 0, 0, interpolation);
  return resized;
}

// Limits one axis of a rectangle. What lies before 0 is taken off the length before the start
// moves, so the far end stays in place. A start at or beyond the limit is left there with length
// 1.
void Clip(int& start, int& length, int limit) {
  if (start < 0) {
    length += start;
    start = 0;
  }
  // The outer maximum has the last word: start 29 of 30 leaves 30 - 29 - 1 = 0, which becomes 1.
  length = std::max(std::min(length, limit - start - 1), 1);
}

}  // namespace

cv::Mat GetResizeMatByHeight(const cv::Mat& image, int height, int interpolation) {
  return Resized(image, OtherSide(height, image.rows, image.cols), height, interpolation);
}

cv::Mat GetResizeMatByWidth(const cv::Mat& image, int width, int interpolation) {
  return Resized(image, width, OtherSide(width, image.cols, image.rows), interpolation);
}

cv::Mat GetBlureMat(const cv::Mat& image, int kernel) {
  cv::Mat blurred;
  // With a sigma of 0 OpenCV derives it from the kernel size.
  cv::GaussianBlur(image, blurred, {kernel, kernel}, 0);
  return blurred;
}

cv::Mat GetThresholdMat(const cv::Mat& image, double value) {
  cv::Mat binary;
  cv::threshold(image, binary, value, 255, cv::THRESH_BINARY);
  return binary;
}

cv::Rect GetCropRect(const cv::Mat& image, cv::Rect& rect) {
  Clip(rect.x, rect.width, image.cols);
  Clip(rect.y, rect.height, image.rows);
  return rect;
}

// The region itself would share pixels with `image`; the clone makes the result independent.
// `rect` is clipped even when taking the region throws.
cv::Mat GetCropMat(const cv::Mat& image, cv::Rect& rect) { return image(GetCropRect(image, rect)).clone(); }

cv::Rect ResizeRectByMat(const cv::Rect& rect, const cv::Mat& source, const cv::Mat& resized) {
  const float across = Ratio(source.cols, resized.cols);
  const float down = Ratio(source.rows, resized.rows);
  // Position and size are rounded separately, so the far edge can differ from the scaled one: x =
  // 1 and width 1 at 2.5 give 2 + 2 = 4, not 5.
  return {Scaled(rect.x, across), Scaled(rect.y, down), Scaled(rect.width, across),
          Scaled(rect.height, down)};
}

cv::Rect TransportRectToPoint(const cv::Rect& rect, cv::Point2d point) {
  return {RoundToEven(rect.x + point.x), RoundToEven(rect.y + point.y), rect.width, rect.height};
}

cv::Rect AddPaddingToRect(const cv::Rect& rect, cv::Size window, float left, float right, float top,
                          float bottom) {
  const float across = Ratio(rect.width, window.width);
  const float down = Ratio(rect.height, window.height);
  const cv::Point before(Scaled(left, across), Scaled(top, down));
  const cv::Point after(Scaled(right, across), Scaled(bottom, down));
  // The corner moves out by the left and top amounts, so the size must grow by both sides' amounts
  // to move the far corner too.
  return {rect.tl() - before, rect.size() + cv::Size(before + after)};
}

cv::Rect GetCropRectForMatWithPercentPadding(const cv::Rect& rect, double left, double right, double top,
                                             double bottom) {
  const double width = rect.width;
  const double height = rect.height;
  // All shares refer to the original size. Left and right shares that sum to more than 1 give a
  // negative width, which is not clamped.
  return {RoundToEven(rect.x + width * left), RoundToEven(rect.y + height * top),
          RoundToEven(width - width * left - width * right),
          RoundToEven(height - height * top - height * bottom)};
}

// br() lies one past the last pixel, so for x = 0 and width 5 the middle is 2.5, rounded to 2.
cv::Point2d GetCenterOfRect(const cv::Rect& rect) { return GetCenterOfLine(rect.tl(), rect.br()); }

cv::Point2d GetCenterOfLine(cv::Point2d from, cv::Point2d to) {
  return cv::Point(RoundToEven((from.x + to.x) * 0.5), RoundToEven((from.y + to.y) * 0.5));
}

void DrawRectOnMat(const cv::Rect& rect, cv::Mat& image, const cv::Scalar& colour) {
  cv::rectangle(image, rect, colour, kLineThickness);
}

void DrawHorisontalLine(cv::Mat& image, int row, const cv::Scalar& colour, int thickness) {
  cv::line(image, {0, row}, {image.cols, row}, colour, thickness);
}

void DrawVerticalLine(cv::Mat& image, int column, const cv::Scalar& colour) {
  cv::line(image, {column, 0}, {column, image.rows}, colour, kLineThickness);
}

}  // namespace valmora::OpenCvUtils
