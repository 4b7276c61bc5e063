// What a perfect detector would find in a simulated frame: the training labels.
#pragma once

#include <opencv2/core/types.hpp>
#include <vector>

#include "recognition/detection/classes.h"
#include "simulator/camera.h"
#include "specimens/layout.h"

namespace valmora::training {

struct TrueBox {
  Classes kind;
  cv::Rect2f box;  // In detector pixels; not clipped to the frame.
  // Whether the detector is taught to find it, or only where it lies if it finds it.
  bool must_be_found = true;
};

bool IsWholeNote(Classes kind);

// Whether the detector finds the element as a part of the note, not as the whole of it.
bool IsDetail(const specimens::Element& element);

// A box for every element that has a detector class, in a frame of `frame` pixels.
std::vector<TrueBox> TrueBoxes(const specimens::Layout& layout, const simulator::Mapping& photo_from_note,
                               cv::Size frame = simulator::kFrameSize);

// What the detector is taught to find in a photo: not the details that occluders hide, lest it learn to guess
// them from their surroundings, nor a year mark of which too little shows to tell its year. A mark that tells
// its year although some of it is hidden may be found or not.
std::vector<TrueBox> TaughtBoxes(const specimens::Layout& layout, const simulator::Photo& photo);

// Whether occluders hide any part of a detail that the detector finds, which the rules may then miss.
bool HidesADetail(const specimens::Layout& layout, const simulator::Photo& photo);

}  // namespace valmora::training
