/*
 * Checks the geometry of the chains without rendering a note or loading trained detectors.
 * WalkOver runs WalkChains over a black photo whose mapping places a known note, and Room measures
 * how far a true window stays inside the searched image. The test repeats this over notes, views
 * and seeds, since each misplaced answer shifts the areas searched after it.
 */
#include "training/check/guided_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "evaluate/muted_output.h"
#include "specimens/check/windows.h"
#include "training/check/photos.h"

namespace valmora::training {
namespace {

using specimens::NoteSide;
using specimens::View;

// In window pixels; negative when the window reaches out of the image.
double Room(const cv::Rect2d& target, const Sighting& sighting) {
  const cv::Size image = sighting.scene.image.size();
  // Takes the smallest of the four margins and converts it from image to window pixels: a margin
  // of 10 around an 80 wide target is 5 for a 40 wide window.
  return std::min({target.x, target.y, image.width - target.br().x, image.height - target.br().y}) *
         sighting.finder.Width / target.width;
}

// Needs no picture: the chains are walked over the description of the note.
std::vector<Sighting> WalkOver(const NoteSide& note, View view, simulator::Seed seed) {
  constexpr double kScale = 0.3;
  const simulator::Shot shot = ShotOf(note.value, view, simulator::kClean, seed);
  const simulator::Photo blank{cv::Mat::zeros(cv::Size2d(shot.size) * kScale, CV_8UC3),
                               PhotoFromNote(shot).Cropped({}, kScale)};
  return WalkChains({note.value, view, note, 1.5, seed}, blank);
}

TEST(CheckChains, EveryWindowLiesInItsSearchAreaAndIsLargeEnough) {
  const MutedOutput muted;
  std::set<std::string> reached;
  for (const NoteSide note : {NoteSide{1000, 2010}, {1000, 2004}, {2000, 2017}, {5000, 2010}, {5000, 1997}}) {
    for (int seed = 0; seed < 40; ++seed) {
      for (const Sighting& sighting : WalkOver(note, seed % 2 ? View::Tilted : View::Straight, seed)) {
        const bool is_older = note != specimens::CheckedFront(note.value);
        const std::string& path = sighting.finder.CascadePath;
        // Mirrors the training, which keeps only these detectors' sightings of older notes.
        if (is_older && path.find("ModifCheck") == std::string::npos) continue;

        const auto whole = std::ranges::count_if(sighting.scene.targets, [&](const cv::Rect2d& target) {
          // A target counts if it lies fully inside and is over 8 % wider than the detector's
          // window, so finding it takes no enlargement of the image.
          return Room(target, sighting) > 0 && target.width > 1.08 * sighting.finder.Width;
        });
        EXPECT_GE(whole, CountsMicroPrint(sighting.finder) ? 3 : 1) << path << ", seed " << seed;
        reached.insert(path);
      }
    }
  }
  EXPECT_EQ(reached.size(), 53U) << "every detector is reached";
}

}  // namespace
}  // namespace valmora::training
