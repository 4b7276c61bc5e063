/*
 * Resizes, blurs and crops images, and does the rectangle arithmetic that goes with it. Rectangles
 * are scaled to the size in which margins or window parts are given, changed there, and brought
 * back into the frame. The last functions reduce pixels or a series of numbers to plain measures.
 * Nothing is kept between calls.
 */
#include "recognition/cascades/mat_utils.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "imaging/pixel_statistics.h"
#include "platform/base/numbers.h"

namespace valmora {
namespace MatUtils {
namespace {

const cv::Size kWorkingFrame{1280, 720};

cv::Mat Resized(const cv::Mat& frame, cv::Size size, int interpolation) {
  cv::Mat resized;
  cv::resize(frame, resized, size, 0, 0, interpolation);
  return resized;
}

cv::Size SizeAtWidth(const cv::Mat& frame, int width) {
  // Divided as double, since 720 / 1280 in integers is 0. A very flat frame can round to a height
  // of 0, which cv::resize rejects.
  return {width, RoundToEven(static_cast<double>(frame.rows) / frame.cols * width)};
}

// Each value is rounded on its own, so the end can shift: start 3 and length 3 at 0.5 both become
// 2, which ends at 4 and not at 3.
cv::Rect Scaled(const cv::Rect& rect, double factor) {
  return {RoundToEven(rect.x * factor), RoundToEven(rect.y * factor), RoundToEven(rect.width * factor),
          RoundToEven(rect.height * factor)};
}

void Fit(int& start, int& length, int limit) {
  if (start < 0) {
    length -= start;
    start = 0;
  }
  // An end past the limit is cut to one pixel short of it: start 100 and length 208 in 300 leave
  // 199. An end exactly at the limit stays.
  if (start + length > limit) length = limit - start - 1;
  // Comes last, because the cut above can leave nothing. One pixel at the start then keeps the
  // crop from being empty.
  if (length <= 0) {
    start = 0;
    length = 1;
  }
}

}  // namespace

cv::Mat GetNormHDMat(const cv::Mat& frame) {
  // Only the width is fixed: 1600 by 1200 becomes 1280 by 960.
  const float factor = static_cast<float>(kWorkingFrame.width) / static_cast<float>(frame.cols);
  return GetResizeMat(frame, kWorkingFrame.width, RoundToEven(factor * static_cast<float>(frame.rows)));
}

cv::Mat GetResizeMat(const cv::Mat& frame, int width, int height) {
  return Resized(frame, {width, height}, cv::INTER_LINEAR);
}

cv::Mat GetResizeMat(const cv::Mat& frame, int width) {
  return Resized(frame, SizeAtWidth(frame, width), cv::INTER_LINEAR);
}

cv::Mat GetResizedMat_InterArea(const cv::Mat& frame, int width) {
  return Resized(frame, SizeAtWidth(frame, width), cv::INTER_AREA);
}

cv::Mat GetBoxBlurredMat(const cv::Mat& frame, cv::Size kernel) {
  cv::Mat blurred;
  // Given a view, cv::blur also reads the pixels of its frame just outside the view.
  cv::blur(frame, blurred, kernel);
  return blurred;
}

cv::Mat GetInsideMat(const cv::Mat& frame, const cv::Rect& rect) { return frame(rect); }

cv::Rect GetInsideRectWithPadding(cv::Size frame, const cv::Rect& rect, int preferred_width,
                                  WindowMargins margins) {
  // `rect` needs a width above 0. Rounding happens both ways, so even without margins an x of 101
  // at a factor of 0.5 becomes 50 and returns as 100.
  const double factor = static_cast<double>(preferred_width) / rect.width;
  cv::Rect padded = Scaled(rect, factor) + cv::Point(margins.left, margins.top);
  padded.width -= margins.left + margins.right;
  padded.height -= margins.top + margins.bottom;
  cv::Rect inside = Scaled(padded, 1 / factor);
  Fit(inside.x, inside.width, frame.width);
  Fit(inside.y, inside.height, frame.height);
  return inside;
}

cv::Mat GetInsideMatWithPadding(const cv::Mat& frame, const cv::Rect& rect, int preferred_width,
                                WindowMargins margins) {
  return frame(GetInsideRectWithPadding(frame.size(), rect, preferred_width, margins));
}

cv::Rect GetInsideFindRect(const cv::Rect& found, cv::Size window, const cv::Rect& part) {
  // The widths give the factor for both axes. For a window of 80 found 160 wide, a part at x 10
  // starts 20 pixels into the hit.
  return (Scaled(part, static_cast<double>(found.width) / window.width) + found.tl()) &
         cv::Rect({}, kWorkingFrame);
}

bool IsRectInPreferedSize(const cv::Rect& rect, const cv::Mat& frame, cv::Size2d preferred) {
  const auto near = [](double length, int whole, double share) {
    // Both ends are included: a share of 0.5 of 40 pixels accepts 15 to 25.
    return std::abs(length / whole / share - 1) <= 0.25;
  };
  return near(rect.width, frame.cols, preferred.width) && near(rect.height, frame.rows, preferred.height);
}

double GetAveredgeColor(const cv::Mat& image) {
  return cv::sum(image)[0] / static_cast<double>(image.total());
}

std::vector<double> GetAveredgeColorsByRows(const cv::Mat& image) {
  return OpenCvUtils::GetHistogramByRowsForMat(image);
}

std::vector<double> GetAveredgeColorsByCols(const cv::Mat& image) {
  return GetAveredgeColorsByRows(image.t());
}

}  // namespace MatUtils

double MathUtils::GetChangesByLineAproxymation(const std::vector<double>& values) {
  // A single value would make the slope 0 / 0, and an empty list has no front.
  if (values.size() < 2) return 0;
  const double slope = (values.back() - values.front()) / static_cast<double>(values.size() - 1);
  std::vector<double> residuals;
  for (int i = 0; i < std::ssize(values); ++i) residuals.push_back(values[i] - (values.front() + slope * i));
  const auto [lowest, highest] = std::ranges::minmax(residuals);
  return highest - lowest;
}

}  // namespace valmora
