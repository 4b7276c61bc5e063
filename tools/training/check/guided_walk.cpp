/*
 * Runs the pre-check, cropper and emblem measurer with a guide that answers their searches from
 * the note's known layout instead of from a trained detector. WalkChains installs the guide, which
 * turns each search into a scene through SceneOf, stores it as a sighting and returns a slightly
 * misplaced true window. That answer lets the chain go on to its next search, so later detectors
 * are reached before any of them is trained. An empty answer stands for a search that found
 * nothing.
 */
#include "training/check/guided_walk.h"

#include <algorithm>

#include "signcheck/modification/modification_finders.h"
#include "signcheck/spark/spark_solver.h"
#include "specimens/check/windows.h"

namespace valmora::training {
namespace {

using namespace SignCheckVq;

// Keeps the proportions of the window: a 40 x 20 window at width 60 becomes 60 x 30, with its
// corner 30 left of and 15 above the centre.
cv::Rect2d BoxAround(cv::Point2d centre, double width, cv::Size window) {
  const cv::Size2d size = cv::Size2d(window) * (width / window.width);
  return {centre - cv::Point2d(size) / 2, size};
}

// The error counts window pixels, so it is first scaled to the image: 2 pixels of a 40 wide window
// reach 4 pixels on an 80 wide target. Position and width both vary by that reach, and the result
// is rounded to whole pixels.
cv::Rect Misplaced(const cv::Rect2d& target, cv::Size window, double error, simulator::Random& random) {
  const double reach = error * target.width / window.width;
  const cv::Point2d shift{random.Within(reach), random.Within(reach)};
  return BoxAround((target.tl() + target.br()) / 2 + shift, target.width + random.Within(reach), window);
}

template <typename Finder>
void WalkPrecheck(const cv::Mat& photo, const SearchGuide& guide) {
  Finder finder;
  finder.SetGuide(guide);
  // The verdict is dropped, because the walk only needs the searches that reach the guide on the
  // way.
  finder.FindModification(photo);
}

// `profiler` is for the 1000 note, whose steps take one.
template <typename Finder>
void WalkNote(auto& cropper, auto& spark, specimens::View view, cv::Mat photo, const SearchGuide& guide,
              auto&... profiler) {
  cropper.SetGuide(guide);
  if (view == specimens::View::Tilted) {
    spark.FindSparkPos2(photo);
    return;
  }
  WalkPrecheck<Finder>(photo, guide);
  const FindResult fields = cropper.FindFieldsForFile(photo, profiler...);
  // The emblem measurer starts from the note's rectangle, which exists only if the cropper
  // succeeded.
  if (!fields.IsError()) spark.FindSparkPos1(photo, cropper.bnkHogFinder, fields.BnkRect, profiler...);
}

}  // namespace

HogScene SceneOf(const Search& search, const std::optional<specimens::NoteSide>& note,
                 const simulator::Mapping& photo_from_note) {
  HogScene scene{HogFinder::GreyOf(search.image)};
  if (!note) return scene;

  const cv::Size2d note_size = specimens::LayoutOf(*note).size;
  // Goes from millimetres to a fraction of the note, to the photo, and then to the searched image,
  // which may be scaled. Photo x 300 in an area starting at 200 and 400 wide lands at 200 in an
  // image of 800 columns.
  const auto in_image = [&](cv::Point2d mm) {
    const cv::Point2d in_photo =
        photo_from_note(cv::Point2f(cv::Point2d(mm.x / note_size.width, mm.y / note_size.height)));
    return cv::Point2d((in_photo.x - search.in_photo.x) * scene.image.cols / search.in_photo.width,
                       (in_photo.y - search.in_photo.y) * scene.image.rows / search.in_photo.height);
  };
  for (const auto& [centre, width] : specimens::CheckWindows(*note, search.finder.CascadePath)) {
    const cv::Point2d half(width / 2, 0);
    // Mapping both ends of the window's middle line takes in the scale, rotation and perspective
    // at that spot, while the box itself stays upright.
    const double width_in_image = cv::norm(in_image(centre + half) - in_image(centre - half));
    scene.targets.push_back(BoxAround(in_image(centre), width_in_image, search.finder.Window()));
  }
  return scene;
}

std::vector<Sighting> WalkChains(const Walk& walk, const simulator::Photo& photo) {
  simulator::Random random(walk.seed);
  std::vector<Sighting> sightings;
  const SearchGuide guide = [&](const Search& search) -> DetectionList {
    const HogScene scene = SceneOf(search, walk.note, photo.photo_from_note);
    // Recorded before the answer is chosen, so searches that come back empty are kept as examples
    // too.
    sightings.push_back({search.finder, search.in_photo, search.working, scene});
    // Detectors of micro-elements get no answer even where targets exist.
    if (scene.targets.empty() || CountsMicroPrint(search.finder)) return {};
    return {{Misplaced(scene.targets.front(), search.finder.Window(), walk.error, random)}};
  };

  BnkCropper croppers;
  SparkSolver sparks(croppers);
  if (walk.value == 1000) {
    BnkRunTimeProfiler profiler;
    WalkNote<Bnk1000ModifFinder>(croppers.Bnk1000Front, sparks.Front1000Spark, walk.view, photo.image, guide,
                                 profiler);
  } else if (walk.value == 2000) {
    WalkNote<Bnk2000Finder>(croppers.Bnk2000Front, sparks.Front2000Spark, walk.view, photo.image, guide);
  } else {
    WalkNote<Bnk5000ModifFinder>(croppers.Bnk5000_2010_Front, sparks.Front5000Spark, walk.view, photo.image,
                                 guide);
  }
  return sightings;
}

// Decides by the layout alone: a path with more than one window on the checked front of any of the
// three notes belongs to a counting detector.
bool CountsMicroPrint(const HogFinder& finder) {
  return std::ranges::any_of(std::array{1000, 2000, 5000}, [&](int value) {
    return specimens::CheckWindows(specimens::CheckedFront(value), finder.CascadePath).size() > 1;
  });
}

}  // namespace valmora::training
