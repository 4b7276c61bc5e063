// The rule sets' image helpers and measures. A view shares its frame's pixels; means are of channel 0.
#pragma once

#include <opencv2/core/mat.hpp>
#include <vector>

namespace valmora {

// Amounts for the four edges of a rectangle, in the pixels of a detection window.
struct WindowMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

namespace MatUtils {

// The working frame of the cascades: 1280 pixels wide.
cv::Mat GetNormHDMat(const cv::Mat& frame);

// Bilinear; without a height, the proportions are kept.
cv::Mat GetResizeMat(const cv::Mat& frame, int width, int height);
cv::Mat GetResizeMat(const cv::Mat& frame, int width);
cv::Mat GetResizedMat_InterArea(const cv::Mat& frame, int width);

cv::Mat GetBoxBlurredMat(const cv::Mat& frame, cv::Size kernel);

// A view. Throws unless the rectangle lies in the frame.
cv::Mat GetInsideMat(const cv::Mat& frame, const cv::Rect& rect);

// The rectangle with its edges moved in by margins that hold at `preferred_width`, and fitted into the frame.
cv::Rect GetInsideRectWithPadding(cv::Size frame, const cv::Rect& rect, int preferred_width,
                                  WindowMargins margins);
cv::Mat GetInsideMatWithPadding(const cv::Mat& frame, const cv::Rect& rect, int preferred_width,
                                WindowMargins margins);

// A part of a detection window, placed in the box where that window was found in a 1280 by 720 frame.
cv::Rect GetInsideFindRect(const cv::Rect& found, cv::Size window, const cv::Rect& part);

// Whether the rectangle is within a quarter of `preferred`, which is in shares of the frame.
bool IsRectInPreferedSize(const cv::Rect& rect, const cv::Mat& frame, cv::Size2d preferred);

double GetAveredgeColor(const cv::Mat& image);
std::vector<double> GetAveredgeColorsByRows(const cv::Mat& image);
std::vector<double> GetAveredgeColorsByCols(const cv::Mat& image);

}  // namespace MatUtils

namespace MathUtils {

// How widely the values stray from the straight line through the first and the last.
double GetChangesByLineAproxymation(const std::vector<double>& values);

}  // namespace MathUtils
}  // namespace valmora
