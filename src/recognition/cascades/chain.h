// A chain of searches in one working frame, each in an area that an earlier hit gives.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "recognition/cascades/cascade_detector.h"
#include "recognition/cascades/hog_cascade.h"
#include "recognition/cascades/mat_utils.h"

namespace valmora {

// A part of the working frame, perhaps resized.
struct Cutout {
  cv::Mat pixels;
  cv::Rect2d place;  // In the working frame.

  // Rounding can take a hit one pixel past the image's edge, so the rectangle is clipped.
  Cutout Inside(const cv::Rect& rect) const;
  Cutout InsideWithPadding(const cv::Rect& rect, int preferred_width, WindowMargins margins) const;
  Cutout Resized(int width, int height) const {
    return {MatUtils::GetResizeMat(pixels, width, height), place};
  }
  Cutout Resized(int width) const { return {MatUtils::GetResizeMat(pixels, width), place}; }
};

// Carries out a chain's searches with the packaged detectors. Training overrides it to collect exactly the
// images that each step is handed.
class Searcher {
 public:
  virtual ~Searcher() = default;
  static Searcher& Packaged();

  virtual CascadeDetectorResult Search(const CascadeDetector& detector, const cv::Mat& frame);
  virtual MultipleCascadeDetectorResult SearchAll(const MultipleCascadeDetector& detector,
                                                  const cv::Mat& frame);
  // Throws when the cascade's file does not load.
  virtual DetectorResult SearchOnce(HogCascade& cascade, const Cutout& image);
};

// The best hit of `parent`, grown by the margins. Without a parent, the whole frame.
struct ChainArea {
  const Cascade* parent = nullptr;
  WindowMargins margins;
};

inline constexpr ChainArea kWholeFrame;
inline ChainArea Around(const Cascade& parent, int left, int top, int right, int bottom) {
  return {&parent, {left, top, right, bottom}};
}

struct ChainStep {
  Cascade& cascade;
  int width = 0;  // That the area is scaled to.
  ChainArea area;
  std::string_view miss;  // The reason when nothing is found; "{0}" is the chain's notes so far.
  std::string_view note;  // Added to the notes on a hit; "{0}" is its weight.
};

// The hit of a HogCascade, in the pixels of the image that it searched.
struct HogMatch {
  cv::Rect rect;
  cv::Rect border;
  double weight = 0;
};

class Chain {
 public:
  Chain(cv::Mat frame, Searcher& searcher) : frame_(std::move(frame)), searcher_(searcher) {}

  // Takes the steps in order, up to the first that finds nothing, and gives its reason.
  std::optional<std::string> FirstMiss(std::initializer_list<ChainStep> steps);

  bool Find(Cascade& cascade, int width, const ChainArea& area, std::optional<Filter> plane = {});
  MultipleCascadeDetectorResult FindAll(std::vector<Cascade*> cascades, int width, const ChainArea& area);
  std::optional<HogMatch> Find(HogCascade cascade, const Cutout& image);

  // Of a cascade that has run. Without a hit, the weight is -1 and the box and the area throw.
  bool Found(const Cascade& cascade) const { return !results_.at(&cascade).IsEmpty(); }
  double Weight(const Cascade& cascade) const { return results_.at(&cascade).BestWeight(); }
  cv::Rect Box(const Cascade& cascade) const { return results_.at(&cascade).FirstResult().value().Rect; }
  cv::Rect RectOf(const ChainArea& area) const;

  Cutout Frame() const { return {frame_, cv::Rect({}, frame_.size())}; }

  // The weights so far, for the answer's text.
  const std::string& Notes() const { return notes_; }
  void Note(std::string_view text) { notes_ += text; }

 private:
  cv::Mat frame_;
  Searcher& searcher_;
  std::map<const Cascade*, CascadeDetectorResult> results_;
  std::string notes_;
};

}  // namespace valmora
