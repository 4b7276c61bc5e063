/*
 * Runs the detector's chains of rules on rendered notes with a searcher that knows where each
 * window lies, so it tests the geometry and not the trained files. The searcher is built from the
 * note's layout and the mapping into the frame, and it calls a check on each search before
 * answering with the true window. The frames are taken at the limits of span and roll.
 */
#include "training/cascades/windows.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "recognition/cascades/back_500.h"
#include "recognition/hog_rules/bnk_detect.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/cascades/layout_searcher.h"

namespace valmora::training {
namespace {

// Answers with the true window, having checked that the search could have found it.
std::optional<HogHit> ExpectFindable(const KnownSearch& search) {
  // Without a true window in this search the answer is a miss, and nothing is checked.
  if (!search.target) return {};
  const cv::Rect2d& box = *search.target;
  const double scale = box.width / search.cascade.WinSize.width;
  // The smallest of the four margins between the window and the edge of the searched image, in
  // pixels of the cascade's window. Zero means that it touches the edge; below zero it sticks out.
  const double room =
      std::min({box.x, box.y, search.image.cols - box.br().x, search.image.rows - box.br().y}) / scale;
  // A window 40 pixels wide must be at least 44 wide in the image. Neither check stops the chain,
  // so its later steps are tested too.
  EXPECT_GE(scale, 1.1) << search.cascade.CascadePath << " is too small for its window";
  EXPECT_GE(room, 0) << search.cascade.CascadePath << " leaves its area";
  return HogHit{box, 1};
}

// Hands `walk` a searcher and an RGB frame at each limit of the poses.
void AtEveryLimit(const specimens::NoteSide& note, const simulator::PoseRange& poses, const auto& walk) {
  // One print serves all four frames: the lowest and highest span, each rolled fully to either
  // side.
  const simulator::Print print(specimens::Render(note, 1300));
  for (const double span : {poses.span.low, poses.span.high}) {
    for (const double roll : {-poses.max_roll, poses.max_roll}) {
      SCOPED_TRACE(testing::Message() << note.Text() << ", span " << span << ", roll " << roll);
      auto [frame, frame_from_note, covered] =
          Photograph(print, {.corners = CornersOf(simulator::Pose{span, roll}, print.Size())});
      cv::cvtColor(frame, frame, cv::COLOR_BGR2RGB);
      LayoutSearcher searcher(specimens::LayoutOf(note), frame_from_note, ExpectFindable);
      walk(searcher, frame);
    }
  }
}

TEST(CascadeWindows, EveryChainReachesItsYearWithEachElementInsideItsArea) {
  // A shorter list would let the loop pass while testing fewer sides.
  ASSERT_EQ(SidesWithRules().size(), 34U);
  for (const specimens::NoteSide& note : SidesWithRules()) {
    if (note == specimens::NoteSide{10, 1997, specimens::kBack}) continue;  // It is the back of 2004.
    AtEveryLimit(note, simulator::kCascadePoses, [&](Searcher& searcher, const cv::Mat& frame) {
      const Banknote banknote = BanknoteOf(note);
      const auto result =
          BnkDetect::RuleSetFor(banknote)->DetectBanknoteModification(frame, banknote, searcher);
      EXPECT_EQ(result.FindedBanknote, banknote) << result.DebugText;
    });
  }
}

TEST(CascadeWindows, TheRingOfThe500BackStaysInsideItsAreasInAllPosesOfTheDetectorsPath) {
  AtEveryLimit({500, 2004, specimens::kBack}, simulator::kRecognitionPoses,
               [](Searcher& searcher, const cv::Mat& frame) {
                 EXPECT_EQ(CascadesBack500_9704().ReadRing(frame, searcher).year, Modification::Year2004);
               });
}

}  // namespace
}  // namespace valmora::training
