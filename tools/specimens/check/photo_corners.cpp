// How a note lies in the two photos of a check. The on-screen frames are drawn from these corners.
#include <stdexcept>

#include "specimens/render.h"

namespace valmora::specimens {

std::array<cv::Point2d, 4> CheckPhotoCorners(int value, View view) {
  if (value != 1000 && value != 2000 && value != 5000) {
    throw std::out_of_range("The note of " + std::to_string(value) + " cannot be checked");
  }
  // Close enough for the fine print: 30 pixels a millimetre, with both ends out of view.
  if (view == View::Straight) return {{{-355, 465}, {4355, 465}, {4355, 2535}, {-355, 2535}}};
  // The whole note, its upper edge turned about 34 degrees away.
  return {{{260, 820}, {3740, 820}, {3980, 2180}, {20, 2180}}};
}

}  // namespace valmora::specimens
