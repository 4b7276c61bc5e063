// The tracker's core: finds a target in one frame, and follows it into the next. It keeps no state.
#pragma once

#include <opencv2/core/mat.hpp>
#include <optional>

#include "platform/tracker/sighting.h"
#include "platform/tracker/target_index.h"

namespace valmora::tracker {

// The target that best explains the frame, which is 8-bit grey or BGR of any size.
std::optional<Sighting> Find(const TargetIndex& index, const cv::Mat& frame);

// Looks only near `previous`, which is much quicker. Gives another target when that fits the place better.
std::optional<Sighting> Follow(const TargetIndex& index, const cv::Mat& frame, const Sighting& previous);

}  // namespace valmora::tracker
