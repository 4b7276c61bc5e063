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
    EXPECT_THAT(tally.wrong_answer, IsEmpty());
    EXPECT_THAT(tally.wrong_target, IsEmpty());
    EXPECT_GE(tally.Right(), 3);
    frames += tally.frames;
    right += tally.Right();
    for (const std::string& miss : tally.missed) misses += tally.side.Text() + miss + '\n';
  }
  EXPECT_GE(right, share * frames) << misses;
}

TEST(RecognitionAccuracy, AnswersEverySideAndNeverWrongly) {
  ExpectEverySideAnswered(MeasureRecognition(4), 0.97);
}

TEST(RecognitionAccuracy, SoDoesTheCascadeOnlyPath) {
  ExpectEverySideAnswered(MeasureCascades(4, simulator::kIndoorFrame), 0.92);
}

}  // namespace
}  // namespace valmora::accuracy
