// What hands do to a note: they crease it and they cover it.
#pragma once

#include <opencv2/core.hpp>

#include "simulator/pose.h"

namespace valmora::simulator {

// `wear` is 0 to 1.
void DrawCreases(cv::Mat& image, const Mapping& image_from_note, double wear, Random random);

// One or two fingers that reach over the note's edge by up to `reach` note heights.
void DrawFingers(cv::Mat& image, const Mapping& image_from_note, double reach, Random random);

}  // namespace valmora::simulator
