// The step from which every chain of searches is made: cut an area next to something already found,
// bring it to a working size, run a detector on it, and map the detection back.
#pragma once

#include <functional>
#include <memory>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "signcheck/search/hog_finder.h"

namespace valmora::SignCheckVq {

// In the pixels of a detector's window. Positive amounts grow a rectangle, negative ones shrink it.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

cv::Rect Padded(const cv::Rect& rect, const HogFinder& units, const Padding& padding);

// A photo, or a copy of a part of it.
struct Area {
  cv::Mat image;
  cv::Point in_parent{};  // Where it starts in the area that it was cut from,
  cv::Point in_photo{};   // and in the photo.

  // `rect` is in this area's pixels, and is clipped to it.
  Area Cut(cv::Rect rect) const;
};

// What an area is turned into before it is searched. Give either the width or the height.
struct Working {
  int width = 0;
  int height = 0;
  int blur = 0;  // The size of a Gaussian kernel.
  int interpolation = cv::INTER_AREA;
  cv::Mat (*plane)(const cv::Mat&) = nullptr;

  cv::Mat ImageOf(const cv::Mat& area) const;
};

struct Hit {
  HogDetectorResultItem item;
  const HogFinder* finder;
  Area area;
  cv::Mat working;

  // In the pixels of the area that the searched one was cut from.
  cv::Rect Rect() const;
  // That rectangle, padded in the units of the detector that found it.
  cv::Rect Around(const Padding& padding) const { return Padded(Rect(), *finder, padding); }
  // A part of the searched area; the padding is applied at the working size.
  Area Cut(const Padding& padding) const;
};

using DetectionList = std::vector<HogDetectorResultItem>;

struct Search {
  const HogFinder& finder;
  cv::Rect in_photo;  // Of the searched area.
  Working working;
  cv::Mat image;  // What the detector gets.
};

// Answers in a detector's place.
using SearchGuide = std::function<DetectionList(const Search&)>;

// The base of the field croppers and the modification finders.
class BnkAnalyser {
 public:
  enum class Listed { No, Yes };

  // The best detection, which is also appended to `DebugDetectorResults` unless told otherwise.
  std::optional<Hit> FindBest(const HogFinder& finder, const Area& area, const Working& working,
                              Listed listed = Listed::Yes);
  std::vector<Hit> FindAll(const HogFinder& finder, const Area& area, const Working& working);

  // Throws once a search has run with a detector that had failed to load. Such a detector finds nothing,
  // which must not pass for a measurement.
  void RequireLoadedDetectors() const;

  // Releases the intermediate images of the searches so far.
  void DisposeMats() { _matsForDispose.clear(); }
  void AddDisposeMat(const cv::Mat& image) { _matsForDispose.push_back(image); }

  // Training walks the real chains with a guide that knows where everything is, and so learns from
  // exactly the images that each detector will be handed.
  void SetGuide(SearchGuide guide) { guide_ = std::move(guide); }

  // Shared with the result of the check, which the emblem measurer goes on filling.
  std::shared_ptr<DetectionList> DebugDetectorResults = std::make_shared<DetectionList>();

 private:
  std::vector<Hit> Run(const HogFinder& finder, const Area& area, const Working& working, bool only_best);

  std::vector<cv::Mat> _matsForDispose;
  SearchGuide guide_;
  std::string unloaded_file_;
};

// Marks an analyser as a field cropper.
struct IBnkAnalyser {};

}  // namespace valmora::SignCheckVq
