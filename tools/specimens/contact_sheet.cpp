/*
 * Renders the sides one after another in the order of AllSides() and copies each into its own cell
 * of a dark grid, filled row by row.
 */
#include "specimens/contact_sheet.h"

#include <opencv2/imgproc.hpp>

#include "specimens/render.h"

namespace valmora::specimens {

cv::Mat ContactSheet(int side_width_px) {
  constexpr int kColumns = 4;
  constexpr int kGap = 16;
  constexpr int kCaptionHeight = 22;
  const std::vector<NoteSide>& sides = AllSides();
  // Rounds up, so a last row that is not full still gets its space: 46 sides need 12 rows.
  const int rows = (static_cast<int>(sides.size()) + kColumns - 1) / kColumns;
  // At a width of 400 a cell is 416 by 214: 176 for the picture, 22 for the caption, 16 for the
  // gap.
  const cv::Size cell(side_width_px + kGap, cvCeil(side_width_px * 0.44) + kCaptionHeight + kGap);
  cv::Mat sheet(rows * cell.height + kGap, kColumns * cell.width + kGap, CV_8UC3, cv::Scalar(52, 46, 42));

  int index = 0;
  for (const NoteSide& note : sides) {
    const cv::Point corner(kGap + index % kColumns * cell.width,
                           kGap + kCaptionHeight + index / kColumns * cell.height);
    const cv::Mat picture = Render(note, side_width_px);
    picture.copyTo(sheet(cv::Rect(corner, picture.size())));
    cv::putText(sheet, note.Text(), corner - cv::Point(0, 7), cv::FONT_HERSHEY_SIMPLEX, 0.55,
                cv::Scalar::all(235), 1, cv::LINE_AA);
    ++index;
  }
  return sheet;
}

}  // namespace valmora::specimens
