#include "accuracy/recognise.h"

#include <gmock/gmock.h>

namespace valmora::accuracy {
namespace {

using testing::IsEmpty;

TEST(RecognitionAccuracy, AnswersEverySideAndNeverWrongly) {
  int frames = 0;
  int right = 0;
  std::string misses;
  for (const SideTally& tally : MeasureRecognition(4)) {
    SCOPED_TRACE(tally.side.Text());
    EXPECT_THAT(tally.wrong_answer, IsEmpty());
    EXPECT_THAT(tally.wrong_target, IsEmpty());
    EXPECT_GE(tally.Right(), 3);
    frames += tally.frames;
    right += tally.Right();
    for (const std::string& miss : tally.missed) misses += tally.side.Text() + miss + '\n';
  }
  EXPECT_GE(right, 0.97 * frames) << misses;
}

}  // namespace
}  // namespace valmora::accuracy
