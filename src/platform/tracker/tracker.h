// Tracks one target through a sequence of frames, without flicker.
#pragma once

#include <memory>
#include <optional>

#include "platform/tracker/finder.h"

namespace valmora::tracker {

class Tracker {
 public:
  // A target stays where it was last seen for this many frames that do not show it.
  static constexpr int kFramesToLose = 6;
  // A look-alike in the target's place takes over when it has fitted better in this many frames running.
  static constexpr int kFramesToSwap = 4;

  explicit Tracker(std::shared_ptr<const TargetIndex> index) : index_(std::move(index)) {}

  // What is tracked after this frame, which is 8-bit grey or BGR.
  const std::optional<Sighting>& Update(const cv::Mat& frame);
  void Reset();

 private:
  std::shared_ptr<const TargetIndex> index_;
  std::optional<Sighting> tracked_;
  int missed_frames_ = 0;
  std::string rival_;
  int rival_frames_ = 0;
};

}  // namespace valmora::tracker
