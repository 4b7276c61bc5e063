#include "accuracy/recognise.h"

#include <gmock/gmock.h>

namespace valmora::accuracy {
namespace {

using testing::IsEmpty;

void ExpectEverySideAnswered(const std::vector<SideTally>& tallies, double share) {
  int frames = 0;
  int right = 0;
  std::string misses;
  for (const SideTally& tally : tallies) {
    SCOPED_TRACE(tally.side.Text());
    EXPECT_THAT(tally.wrong_year, IsEmpty());
    EXPECT_THAT(tally.wrong_value, IsEmpty());
    EXPECT_THAT(tally.wrong_target, IsEmpty());
    EXPECT_GE(tally.Right(), 3);
    frames += tally.frames;
    right += tally.Right();
    for (const std::string& miss : tally.missed) misses += tally.side.Text() + miss + '\n';
  }
  EXPECT_GE(right, share * frames) << misses;
}

// On frames with things over the note an answer may be missing, but never of another value or year, and most
// of the frames that the pose gate admits are answered. Things that lie over no detail hardly ever cost the
// answer.
void ExpectNoWrongAnswer(const std::vector<SideTally>& tallies, double least_right) {
  int admitted = 0;
  int right = 0;
  int in_sight = 0;
  int right_in_sight = 0;
  for (const SideTally& tally : tallies) {
    SCOPED_TRACE(tally.side.Text());
    EXPECT_THAT(tally.wrong_year, IsEmpty());
    EXPECT_THAT(tally.wrong_value, IsEmpty());
    EXPECT_THAT(tally.wrong_target, IsEmpty());
    admitted += tally.admitted;
    right += tally.Right();
    in_sight += tally.in_sight;
    right_in_sight += tally.right_in_sight;
  }
  EXPECT_GE(right, least_right * admitted);
  EXPECT_GE(right_in_sight, 0.95 * in_sight);
}

TEST(RecognitionAccuracy, AnswersEverySideAndNeverWrongly) {
  ExpectEverySideAnswered(MeasureRecognition(4), 0.97);
}

// The detector sees every frame squeezed to a square, so a note in a frame of another shape looks taller or
// flatter than in the 16:9 frames of the other sets.
TEST(RecognitionAccuracy, AnswersInFramesOfEveryShape) {
  for (const cv::Size frame : {cv::Size(640, 480), cv::Size(720, 720), cv::Size(1280, 576)}) {
    SCOPED_TRACE(testing::PrintToString(frame));
    ExpectEverySideAnswered(MeasureRecognition(4, {}, frame), 0.97);
  }
}

TEST(RecognitionAccuracy, NeverGivesAnotherValueOrYearOverOccluders) {
  ExpectNoWrongAnswer(MeasureOccluded(3), 0.5);
}

// Pens across the shield of the 1000 of 2010 and a finger, a coin and a sticker across that of the 5000 of
// 1997, fingers and pens along the tower of the 10, a finger, stickers and a pen over the gauge of the 100,
// and stickers, coins, pens and a card over the plate of the 500, that once drew another year's mark there.
TEST(RecognitionAccuracy, ReadsNoOtherYearWhereThingsOverTheMarkOnceDrewOne) {
  const std::pair<std::string_view, std::vector<int>> cases[] = {
      {"1000-2010-1", {113, 275}},
      {"1000-2010-2", {81}},
      {"10-1997-1", {95, 642, 789, 993, 1654}},
      {"10-2004-1", {2264}},
      {"100-1997-2", {528, 1178, 1525, 1877, 3205, 9736, 11276}},
      {"100-2004-2", {2734, 3226}},
      {"500-1997-1", {332, 1758, 1965, 1984, 2450, 3535, 6439}},
      {"500-2004-1", {16, 703, 2066, 2301, 5355}},
      {"5000-1997-1", {359, 1848, 2253}}};
  for (const auto& [side, frames] : cases) {
    SCOPED_TRACE(side);
    const SideTally tally =
        MeasureOccludedFrames(specimens::ParseNoteSide(side).value(), frames, {1280, 960});
    EXPECT_THAT(tally.wrong_year, IsEmpty());
  }
}

TEST(RecognitionAccuracy, NorInHarshLightAndSteepPoses) { ExpectNoWrongAnswer(MeasureHarsh(3), 0.5); }

TEST(RecognitionAccuracy, SoDoesTheCascadeOnlyPath) {
  ExpectEverySideAnswered(MeasureCascades(4, simulator::kIndoorFrame), 0.92);
}

}  // namespace
}  // namespace valmora::accuracy
