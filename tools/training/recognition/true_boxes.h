// What a perfect detector would find in a simulated frame: the training labels.
#pragma once

#include <opencv2/core/types.hpp>
#include <vector>

#include "recognition/detection/classes.h"
#include "simulator/pose.h"
#include "specimens/layout.h"

namespace valmora::training {

struct TrueBox {
  Classes kind;
  cv::Rect2f box;  // In detector pixels; not clipped to the frame.
};

bool IsWholeNote(Classes kind);

// A box for every element that has a detector class, in a frame of `simulator::kFrameSize`.
std::vector<TrueBox> TrueBoxes(const specimens::Layout& layout, const simulator::Mapping& photo_from_note);

}  // namespace valmora::training
