// The part of a photo that is rendered, and smooth fields over it.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace valmora::simulator {

struct Window {
  cv::Size photo;      // The full photo.
  cv::Point2d origin;  // In the full photo.
  double scale = 1;
  cv::Size size;  // Of what is rendered.

  cv::Point2d ToPhoto(cv::Point2d in_window) const { return origin + in_window / scale; }
};

// A picture of the window's size that holds `value_at(point in the window)`, worked out every `step` pixels
// and interpolated between.
template <typename Value>
cv::Mat SmoothField(const Window& window, int step, const auto& value_at) {
  cv::Mat_<Value> grid(window.size.height / step + 3, window.size.width / step + 3);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.cols; ++column) {
      grid(row, column) = value_at(cv::Point2d(column - 0.5, row - 0.5) * step);
    }
  }
  cv::Mat field;
  cv::resize(grid, field, grid.size() * step, 0, 0, cv::INTER_LINEAR);
  return field(cv::Rect({step, step}, window.size));
}

}  // namespace valmora::simulator
