/*
 * Turns single-plane images into arrays and row profiles, and reduces those to trimmed means,
 * filled gaps and runs of values. The masked row profile leaves rows without counted pixels empty
 * and has GetContiniousArray fill them; the runs of GetDiapasonsIndexesBetween can then be
 * filtered by GetDiapasonsLengthsBetween. The functions keep no state between calls.
 * GetBlackWhiteCf stands apart, as it measures colour images.
 */
#include "imaging/pixel_statistics.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <opencv2/core.hpp>

#include "platform/base/numbers.h"

namespace valmora::OpenCvUtils {
namespace {

// Averages the values that come first in `order`: std::greater picks the largest, std::less the
// smallest. Ten values with a share of 0.25 give 2.5, rounded to 2 values.
template <typename Value, typename Order>
double MeanOfFirst(std::span<const Value> values, double share, Order order) {
  const int size = static_cast<int>(values.size());
  // The cap keeps a share above 1 from reading past the end.
  const int count = std::min(RoundToEven(size * share), size);
  if (count <= 0) return 0;
  std::vector<Value> ordered(values.begin(), values.end());
  // A mean needs the right values in front but not sorted, so a partial ordering is enough. It
  // runs on a copy because the span is read-only.
  std::ranges::nth_element(ordered, ordered.begin() + count - 1, order);
  // The start value 0.0 makes the sum a double; with 0 it would be added up in int.
  return std::accumulate(ordered.begin(), ordered.begin() + count, 0.0) / count;
}

}  // namespace

std::vector<std::uint8_t> GetAllBytePixelsFromMat(const cv::Mat& image) {
  if (image.empty()) return {};
  CV_CheckTypeEQ(image.type(), CV_8UC1, "Pixel arrays are made of single planes");
  // Rows of a region have other pixels between them in memory, so they are packed before being
  // read as one block. `packed` also keeps the clone alive during the copy.
  const cv::Mat packed = image.isContinuous() ? image : image.clone();
  return {packed.data, packed.data + packed.total()};
}

std::vector<int> GetAllPixelsFromMat(const cv::Mat& image) {
  const auto bytes = GetAllBytePixelsFromMat(image);
  return {bytes.begin(), bytes.end()};
}

std::uint8_t GetPixelInMatArray(const std::vector<std::uint8_t>& pixels, int width, int /*height*/, int row,
                                int column) {
  // The check covers the whole array, not the row: at width 4, row 0 and column 5 reach row 1,
  // column 1. The caller keeps the column below the width.
  return pixels.at(row * width + column);
}

void SetPixelInMatArray(std::vector<std::uint8_t>& pixels, int width, int /*height*/, int row, int column,
                        std::uint8_t value) {
  pixels.at(row * width + column) = value;
}

double GetMaxFromArray(std::span<const int> values, double share) {
  return MeanOfFirst(values, share, std::greater());
}

double GetMaxFromArray(std::span<const std::uint8_t> values, double share) {
  return MeanOfFirst(values, share, std::greater());
}

double GetMinFromArray(std::span<const int> values, double share) {
  return MeanOfFirst(values, share, std::less());
}

double GetMinFromArray(std::span<const std::uint8_t> values, double share) {
  return MeanOfFirst(values, share, std::less());
}

std::vector<double> GetHistogramByRowsForMat(const cv::Mat& image) {
  std::vector<double> means(image.rows);
  // Only the first channel is summed, so further channels would be ignored.
  for (int row = 0; row < image.rows; ++row) means[row] = cv::sum(image.row(row))[0] / image.cols;
  return means;
}

std::vector<double> GetHistogramByRowsForMat(const cv::Mat& image, const cv::Mat& mask, int /*mask_value*/) {
  if (image.empty()) return {};
  cv::Mat difference;
  cv::absdiff(image, mask, difference);
  // The comparison yields 255 or 0 for each pixel, so the AND below keeps a counted pixel's value
  // unchanged and clears the others. A difference of 1 from the mask is tolerated.
  const cv::Mat counted = difference >= 2;
  const cv::Mat kept = image & counted;

  // An empty entry is distinct from a mean of 0, which a row of counted black pixels gives and
  // which must not be interpolated.
  std::vector<std::optional<double>> means(image.rows);
  for (int row = 0; row < image.rows; ++row) {
    const int count = cv::countNonZero(counted.row(row));
    if (count > 0) means[row] = cv::sum(kept.row(row))[0] / count;
  }
  return GetContiniousArray(means);
}

// Each value found fills the gap before it, and the last one fills the tail. A `previous` of -1
// means that none has been found yet.
std::vector<double> GetContiniousArray(const std::vector<std::optional<double>>& values) {
  std::vector<double> filled(values.size());
  int previous = -1;
  for (int next = 0; next < std::ssize(values); ++next) {
    if (!values[next]) continue;
    filled[next] = *values[next];
    // Must run upwards, since each step builds on the one before. Between 2 and 8 with two gaps: 2
    // + 6 / 3 = 4, then 4 + 4 / 2 = 6.
    for (int gap = previous + 1; gap < next; ++gap) {
      filled[gap] =
          previous < 0 ? filled[next] : filled[gap - 1] + (filled[next] - filled[gap - 1]) / (next - gap + 1);
    }
    previous = next;
  }
  if (previous >= 0) std::fill(filled.begin() + previous + 1, filled.end(), filled[previous]);
  return filled;
}

std::vector<Pair<int, int>> GetDiapasonsIndexesBetween(const std::vector<double>& values, double min,
                                                       double max) {
  std::vector<Pair<int, int>> runs;
  for (int i = 0; i < std::ssize(values); ++i) {
    // Written as a negation so that NaN, which fails both comparisons, ends a run.
    if (!(min <= values[i] && values[i] <= max)) continue;
    // Only a run that ended at the index just before is extended; otherwise a new one starts.
    if (!runs.empty() && runs.back().Obj2 == i - 1) {
      runs.back().Obj2 = i;
    } else {
      runs.push_back({i, i});
    }
  }
  return runs;
}

std::vector<Pair<int, int>> GetDiapasonsLengthsBetween(std::vector<Pair<int, int>> runs, double min_length,
                                                       double max_length) {
  std::erase_if(runs, [&](const Pair<int, int>& run) {
    // One less than the number of values: a lone value has length 0, and indexes 6 to 8 have
    // length 2.
    const int length = run.Obj2 - run.Obj1;
    return length < min_length || length > max_length;
  });
  return runs;
}

double GetBlackWhiteCf(const cv::Mat& image) {
  // Rejecting an empty image also keeps the division below from dividing by zero.
  if (image.empty() || image.depth() != CV_8U || image.channels() < 3) return 0;
  const int channels = image.channels();
  // At up to 255 per pixel, a 32-bit sum could overflow from about 8.4 million pixels.
  std::int64_t sum = 0;
  for (int row = 0; row < image.rows; ++row) {
    // The pointer is fetched anew for each row because rows need not be adjacent in memory.
    const std::uint8_t* pixel = image.ptr(row);
    for (int column = 0; column < image.cols; ++column, pixel += channels) {
      sum += std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]});
    }
  }
  return static_cast<double>(sum) / static_cast<double>(image.total());
}

}  // namespace valmora::OpenCvUtils
