// From a target's feature matches, most of which may be wrong, to its place in the frame.
#pragma once

#include <opencv2/core/matx.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/tracker/matching/feature_table.h"

namespace valmora::tracker {

struct PointPairs {
  std::vector<cv::Point2f> in_target;
  std::vector<cv::Point2f> in_frame;

  size_t Count() const { return in_target.size(); }
};

// The largest group of matches that roughly agree on the target's place, size and roll.
PointPairs LargestConsensus(std::vector<Match> matches, std::span<const Feature> target,
                            std::span<const Feature> frame);

// The frame-from-target transform that fits the most pairs within `tolerance` pixels. It has a perspective
// only if those pairs are many and span enough of a target of this size to tell one.
std::optional<cv::Matx33d> FitTransform(const PointPairs& pairs, cv::Size2f target, double tolerance);

cv::Point2f Project(const cv::Matx33d& transform, cv::Point2f point);

}  // namespace valmora::tracker
