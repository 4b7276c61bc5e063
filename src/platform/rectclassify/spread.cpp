/*
 * Measures print as the variation of brightness inside small tiles: the region is reduced to one
 * channel and cut into a grid, and the tiles' variances are averaged by area before the root is
 * taken.
 */
#include "platform/rectclassify/spread.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

#include "platform/rectclassify/year_patch.h"

namespace valmora::rectclassify {
namespace {

constexpr int kTileSide = 16;

// Cuts `length` into equal parts of at least a tile's side, or leaves it whole.
std::vector<cv::Range> Tiles(int length) {
  // Rounding down keeps each part at 16 or more: 50 gives 0-16, 16-33 and 33-50.
  const int count = std::max(1, length / kTileSide);
  std::vector<cv::Range> tiles;
  for (int index = 0; index < count; ++index) {
    tiles.emplace_back(index * length / count, (index + 1) * length / count);
  }
  return tiles;
}

}  // namespace

float Spread(const cv::Mat& region) {
  const cv::Mat brightness = Brightness(region);
  double squares = 0;
  for (const cv::Range& rows : Tiles(region.rows)) {
    for (const cv::Range& columns : Tiles(region.cols)) {
      cv::Scalar mean;
      cv::Scalar deviation;
      cv::meanStdDev(brightness(rows, columns), mean, deviation);
      // Weighted by pixels, since tiles differ in size. Two equal tiles with deviations 0 and 10
      // give about 7.1.
      squares += deviation[0] * deviation[0] * rows.size() * columns.size();
    }
  }
  return static_cast<float>(std::sqrt(squares / static_cast<double>(region.total())));
}

}  // namespace valmora::rectclassify
