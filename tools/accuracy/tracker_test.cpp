/*
 * Runs the tracker on three frames a side in each set and fails on a target of another value or
 * design, with a small allowance for missed and look-alike indoor frames.
 */
#include "accuracy/tracker.h"

#include <gmock/gmock.h>

namespace valmora::accuracy {
namespace {

using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

TEST(TrackerAccuracy, TellsEverySideAndNothingElse) {
  const TrackerAccuracy accuracy = MeasureTracker(3);
  for (const TrackerTally& tally : {accuracy.indoor, accuracy.harsh, accuracy.half_note, accuracy.no_note}) {
    EXPECT_THAT(tally.wrong_value, IsEmpty());
    EXPECT_THAT(tally.wrong_design, IsEmpty());
  }
  EXPECT_THAT(accuracy.indoor.missed, SizeIs(Le(1)));
  EXPECT_THAT(accuracy.indoor.look_alike, SizeIs(Le(2)));
  // With wrong_value empty, only misses lower this share, so up to a tenth of the half notes may
  // go unseen.
  EXPECT_GE(accuracy.half_note.ShareWithRightValue(), 0.9)
      << testing::PrintToString(accuracy.half_note.missed);
}

}  // namespace
}  // namespace valmora::accuracy
