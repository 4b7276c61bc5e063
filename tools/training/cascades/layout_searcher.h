// Takes a rule set through its chain without any trained file, by answering each search from the note's
// layout and its known place in the frame.
#pragma once

#include <functional>
#include <optional>

#include "recognition/cascades/chain.h"
#include "simulator/pose.h"
#include "specimens/layout.h"

namespace valmora::training {

struct KnownSearch {
  const HogSettings& cascade;
  cv::Mat image;                     // As the cascade would get it.
  std::optional<cv::Rect2d> target;  // Its window in that image; none when this year does not show it.
};

class LayoutSearcher : public Searcher {
 public:
  // Gives the hit with which the chain goes on, in the pixels of the search's image.
  using Answer = std::function<std::optional<HogHit>(const KnownSearch&)>;

  LayoutSearcher(const specimens::Layout& layout, const simulator::Mapping& frame_from_note, Answer answer)
      : layout_(layout), frame_from_note_(frame_from_note), answer_(std::move(answer)) {}

  CascadeDetectorResult Search(const CascadeDetector& detector, const cv::Mat& frame) override;
  MultipleCascadeDetectorResult SearchAll(const MultipleCascadeDetector& detector,
                                          const cv::Mat& frame) override;
  DetectorResult SearchOnce(HogCascade& cascade, const Cutout& image) override;

  // The upright box in the frame that a perfect detector would report.
  cv::Rect2d TrueBox(const HogSettings& cascade) const;

 private:
  std::vector<HogHit> Hits(const HogSettings& cascade, const Cutout& image) const;

  const specimens::Layout& layout_;
  simulator::Mapping frame_from_note_;
  Answer answer_;
};

}  // namespace valmora::training
