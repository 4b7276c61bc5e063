// What a target looks like, cell by cell and whatever the light, and how a frame compares with that.
//
// Every target is stretched over the same grid, so one straightened frame can be held against all of them.
#pragma once

#include <array>
#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace valmora::tracker {

inline constexpr int kCellSize = 24;
inline constexpr int kGridColumns = 20;
inline constexpr int kGridRows = 9;
inline constexpr int kCellCount = kGridColumns * kGridRows;
inline const cv::Size kGridSize{kGridColumns * kCellSize, kGridRows* kCellSize};

class Cell {
 public:
  // The cell's pixels, from a picture that has been through EvenOut.
  explicit Cell(const cv::Mat& pixels);

  bool HasDetail() const;
  // 1 for the same pattern, or when both are blank; about 0 for unrelated ones.
  float Likeness(const Cell& other) const;

 private:
  std::array<std::int8_t, kCellSize * kCellSize> deviations_;  // From the cell's mean.
  int energy_ = 0;
};

// Takes the light and the finest lines out of an 8-bit grey picture of the grid's size.
cv::Mat EvenOut(const cv::Mat& grey);

struct Appearance {
  // `evened` has been through EvenOut.
  explicit Appearance(cv::Mat evened);

  cv::Mat picture;
  std::vector<Cell> cells;  // Row by row.
  int detailed_cells = 0;
};

// A frame's pixels, brought onto the grid.
struct Registration {
  cv::Matx33d frame_from_grid;
  std::vector<std::optional<Cell>> cells;  // Nothing for those that are out of view.
};

// Corrects a rough `frame_from_grid` by the optical flow between the target and the straightened frame. As
// each frame is held against the target itself, following never drifts; as each cell moves on its own, a
// curled target still compares well.
std::optional<Registration> Register(const Appearance& target, const cv::Mat& grey_frame,
                                     const cv::Matx33d& frame_from_grid);

struct Comparison {
  // Summed over all cells in view. Between look-alikes the cells that they share cancel out exactly, and
  // leave those in which they differ to decide.
  float likeness = 0;
  int detailed_in_view = 0;
  // Cells whose detail the frame shows, with no cell beside them that it contradicts. The uncovered part of
  // the true target counts almost in full; scattered lettering and borders that a stranger shares do not.
  int confirmed = 0;
};

Comparison Compare(const Appearance& target, const Registration& seen);

}  // namespace valmora::tracker
