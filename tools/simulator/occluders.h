// Things between the camera and the note: fingers and thumbs, pens, coins, stickers, printed cards and shapes
// of any other kind, of any colour, over any part of the note.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "simulator/pose.h"

namespace valmora::simulator {

// Draws up to `most` occluders, at least one. Each lies over one of the `aims` (boxes in note coordinates)
// with the chance `aimed`, elsewhere on the note otherwise. Marks what they hide in `covered` (8-bit, the
// image's size).
void DrawOccluders(cv::Mat& image, cv::Mat& covered, const Mapping& image_from_note, int most,
                   const std::vector<cv::Rect2f>& aims, double aimed, Random random);

}  // namespace valmora::simulator
