/*
 * Follows the current target from frame to frame and searches the whole index when there is none
 * or it is not seen. Two counters put off a change: one for a look-alike in its place, one for
 * frames without a target.
 */
#include "platform/tracker/tracker.h"

namespace valmora::tracker {

const std::optional<Sighting>& Tracker::Update(const cv::Mat& frame) {
  std::optional<Sighting> seen = tracked_ ? Follow(*index_, frame, *tracked_) : std::nullopt;
  if (seen && seen->target != tracked_->target) {
    // The first frame of a rival counts as 1, and a different rival starts again at 1, so the swap
    // comes in the fourth frame running.
    rival_frames_ = seen->target == rival_ ? rival_frames_ + 1 : 1;
    rival_ = seen->target;
    if (rival_frames_ < kFramesToSwap) seen->target = tracked_->target;
  } else {
    // Forgetting the name is enough to restart the count.
    rival_.clear();
  }
  // A target found here replaces the tracked one at once, without the wait for a rival.
  if (!seen) seen = Find(*index_, frame);

  if (seen) {
    tracked_ = std::move(seen);
    missed_frames_ = 0;
  } else if (++missed_frames_ >= kFramesToLose) {
    Reset();
  }
  return tracked_;
}

void Tracker::Reset() {
  tracked_.reset();
  missed_frames_ = 0;
  rival_.clear();
}

}  // namespace valmora::tracker
