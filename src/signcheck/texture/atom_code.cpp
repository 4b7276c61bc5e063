/*
 * Turns a field of any proportions into a levelled grey square and runs the wave atom transform on
 * it. GetMatForAtom prepares the square that Calc requires.
 */
#include "signcheck/texture/atom_code.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "platform/base/numbers.h"

namespace valmora::SignCheckVq::AtomCode {

cv::Mat GetMatForAtom(const cv::Mat& field) {
  cv::Mat grey;
  cv::cvtColor(field, grey, cv::COLOR_RGB2GRAY);
  if (grey.rows <= grey.cols) return GetSquareMat(grey, kSide);
  // A tall field is turned on its side for the tiling and turned back afterwards.
  return GetSquareMat(grey.t(), kSide).t();
}

cv::Mat GetSquareMat(const cv::Mat& grey, int side) {
  if (grey.rows > grey.cols) return {};
  const int strip_height = RoundToEven(static_cast<float>(side * grey.rows) / static_cast<float>(grey.cols));
  // Also keeps the loop below from dividing by zero.
  if (strip_height == 0) throw std::invalid_argument("The field is too narrow to be tiled");
  cv::Mat strip;
  cv::resize(grey, strip, {side, strip_height}, 0, 0, cv::INTER_AREA);

  cv::Mat1b square(side, side);
  for (int row = 0; row < side; ++row) {
    const int strip_row = row % strip_height;
    const bool mirrored = row / strip_height % 2 == 1;
    // Mirroring makes neighbouring copies meet at the same row, so no edge appears at the seam. A
    // field of 256 by 64 gives a strip of 32 rows, repeated four times.
    strip.row(mirrored ? strip_height - 1 - strip_row : strip_row).copyTo(square.row(row));
  }

  const double shift = 128 - cv::mean(square)[0];
  for (uchar& pixel : square) pixel = static_cast<uchar>(RoundToEven(std::clamp(pixel + shift, 0.0, 255.0)));
  return square;
}

WaveAtomCoefficients Calc(const cv::Mat& square) {
  CV_Assert(square.type() == CV_8UC1 && square.size() == cv::Size(kSide, kSide));
  cv::Mat1d fractions(square.size());
  std::transform(square.begin<uchar>(), square.end<uchar>(), fractions.begin(),
                 [](uchar pixel) { return pixel / 255.0; });
  return FWA2::fwa2(fractions, "directional", "p").value();
}

}  // namespace valmora::SignCheckVq::AtomCode
