/*
 * Cuts a target's picture into grid cells and measures how well a frame shows them. Register warps
 * the frame onto the grid, tracks the target's detailed cells by optical flow and samples the
 * cells that are in view; Compare then scores those samples against a target. Register evens out
 * the frame itself, while a target's picture has to arrive evened, or the two would not be
 * comparable.
 */
#include "platform/tracker/matching/appearance.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "platform/tracker/matching/consensus.h"

namespace valmora::tracker {
namespace {

constexpr int kCellArea = kCellSize * kCellSize;
constexpr double kSmoothing = 1;
constexpr int kLightWindow = 25;

// Variances in evened grey levels, where 128 is the light around the pixel.
constexpr int kDetailVariance = 12;
constexpr int kNoiseVariance = 4;
constexpr float kConfirmingLikeness = 0.6F;

constexpr int kFlowWindow = 17;
constexpr int kFlowHalvings = 2;
constexpr double kFlowTolerance = 2;
constexpr double kLargestCurl = 4;  // Grid pixels.

int Dot(const std::array<std::int8_t, kCellArea>& a, const std::array<std::int8_t, kCellArea>& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0);
}

cv::Rect BoxOf(int cell) {
  return {cell % kGridColumns * kCellSize, cell / kGridColumns * kCellSize, kCellSize, kCellSize};
}

cv::Point2f CentreOf(int cell) {
  // Whole coordinates are the middles of pixels, so cell 0, which spans 0 to 23, has its centre at
  // 11.5.
  return cv::Point2f(BoxOf(cell).tl()) + cv::Point2f(0.5F, 0.5F) * (kCellSize - 1);
}

void MarkAround(int cell, std::bitset<kCellCount>& marks) {
  // Clipped to the grid, so that a cell at the end of a row does not mark the start of the next.
  const cv::Rect around = cv::Rect(cell % kGridColumns - 1, cell / kGridColumns - 1, 3, 3) &
                          cv::Rect(0, 0, kGridColumns, kGridRows);
  for (int row = around.y; row < around.br().y; ++row) {
    for (int column = around.x; column < around.br().x; ++column) marks.set(row * kGridColumns + column);
  }
}

}  // namespace

Cell::Cell(const cv::Mat& pixels) {
  // Writes straight into deviations_, which needs pixels of exactly the cell's size: for another
  // size OpenCV would allocate a buffer elsewhere. Deviations outside -128 to 127 are clamped.
  pixels.convertTo(cv::Mat(kCellSize, kCellSize, CV_8S, deviations_.data()), CV_8S, 1, -cv::mean(pixels)[0]);
  energy_ = Dot(deviations_, deviations_);
}

bool Cell::HasDetail() const { return energy_ >= kDetailVariance * kCellArea; }

float Cell::Likeness(const Cell& other) const {
  constexpr int kNoise = kNoiseVariance * kCellArea;
  // The noise term keeps two blank cells from dividing zero by zero and gives them 2304 / 2304 =
  // 1. Two cells with a product of 0 and an energy of 6912 each get 2304 / 16128, about 0.14.
  return static_cast<float>(2 * Dot(deviations_, other.deviations_) + kNoise) /
         static_cast<float>(energy_ + other.energy_ + kNoise);
}

cv::Mat EvenOut(const cv::Mat& grey) {
  cv::Mat smooth;
  cv::GaussianBlur(grey, smooth, {5, 5}, kSmoothing);
  cv::Mat light;
  cv::blur(grey, light, {kLightWindow, kLightWindow});
  // The ratio cancels the light: 60 over a local mean of 80 gives 96, and so does 120 over 160.
  cv::divide(smooth, light, smooth, 128);
  return smooth;
}

Appearance::Appearance(cv::Mat evened) : picture(std::move(evened)) {
  cells.reserve(kCellCount);
  for (int cell = 0; cell < kCellCount; ++cell)
    detailed_cells += cells.emplace_back(picture(BoxOf(cell))).HasDetail();
}

std::optional<Registration> Register(const Appearance& target, const cv::Mat& grey_frame,
                                     const cv::Matx33d& frame_from_grid) {
  const auto is_in_view = [&](cv::Point2f in_grid) {
    return Project(frame_from_grid, in_grid).inside(cv::Rect(4, 4, grey_frame.cols - 8, grey_frame.rows - 8));
  };
  std::vector<int> followed;
  std::vector<cv::Point2f> starts;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!target.cells[cell].HasDetail() || !is_in_view(CentreOf(cell))) continue;
    followed.push_back(cell);
    starts.push_back(CentreOf(cell));
  }
  if (starts.empty()) return std::nullopt;

  cv::Mat straightened;
  // The matrix leads from grid to frame, the direction that WARP_INVERSE_MAP expects. Replicated
  // borders avoid a false edge where the frame ends.
  cv::warpPerspective(grey_frame, straightened, frame_from_grid, kGridSize,
                      cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
  straightened = EvenOut(straightened);
  std::vector<cv::Point2f> ends;
  std::vector<uchar> arrived;
  cv::calcOpticalFlowPyrLK(target.picture, straightened, starts, ends, arrived, cv::noArray(),
                           {kFlowWindow, kFlowWindow}, kFlowHalvings,
                           {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.05});
  PointPairs flow;
  std::array<std::optional<cv::Point2f>, kCellCount> flowed_to;
  for (size_t i = 0; i < starts.size(); ++i) {
    if (!arrived[i]) continue;
    flow.in_target.push_back(starts[i]);
    flow.in_frame.push_back(ends[i]);
    flowed_to[followed[i]] = ends[i];
  }
  const std::optional<cv::Matx33d> correction = FitTransform(flow, kGridSize, kFlowTolerance);
  if (!correction) return std::nullopt;

  // The correction works within the grid, so it has to apply before the rough transform and stands
  // on the right.
  Registration seen{frame_from_grid * *correction, std::vector<std::optional<Cell>>(kCellCount)};
  cv::Mat pixels;
  for (int cell = 0; cell < kCellCount; ++cell) {
    cv::Point2f centre = Project(*correction, CentreOf(cell));
    // A cell keeps its own flow while that ends less than 4 pixels from the common fit; otherwise
    // the fit places it.
    if (flowed_to[cell] && cv::norm(*flowed_to[cell] - centre) < kLargestCurl) centre = *flowed_to[cell];
    if (!centre.inside(cv::Rect({}, kGridSize)) || !is_in_view(centre)) continue;
    cv::getRectSubPix(straightened, {kCellSize, kCellSize}, centre, pixels);
    seen.cells[cell].emplace(pixels);
  }
  return seen;
}

Comparison Compare(const Appearance& target, const Registration& seen) {
  Comparison comparison;
  std::bitset<kCellCount> alike;
  std::bitset<kCellCount> doubted;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!seen.cells[cell]) continue;
    const float likeness = target.cells[cell].Likeness(*seen.cells[cell]);
    comparison.likeness += likeness;
    if (!target.cells[cell].HasDetail()) continue;
    ++comparison.detailed_in_view;
    if (likeness >= kConfirmingLikeness) {
      alike.set(cell);
    } else {
      MarkAround(cell, doubted);
    }
  }
  // Taken after the loop, as a later cell can still cast doubt on an earlier one. If all 180 cells
  // have detail and a single one inside the grid is contradicted, its 8 neighbours drop out with
  // it and 171 remain.
  comparison.confirmed = static_cast<int>((alike & ~doubted).count());
  return comparison;
}

}  // namespace valmora::tracker
