// Drawn pictures of what lies around a note or may be mistaken for one. All are 8-bit BGR.
#pragma once

#include <opencv2/core.hpp>

#include "simulator/random.h"

namespace valmora::simulator {

// Smooth random values around 0, about 1 in spread, with `cells` bumps each way. One float channel.
cv::Mat Clouds(cv::Size size, cv::Size cells, Random& random);

cv::Mat Wood(cv::Size size, Random& random);
cv::Mat Stone(cv::Size size, Random& random);
cv::Mat Cloth(cv::Size size, Random& random);
cv::Mat Clutter(cv::Size size, Random& random);
cv::Mat RepeatingPattern(cv::Size size, Random& random);
cv::Mat PageOfText(cv::Size size, Random& random);

// A voucher with a note's ingredients: a line ground, rosettes, a border, numerals and lettering.
cv::Mat NoteLikePrint(cv::Size size, Random& random);

}  // namespace valmora::simulator
