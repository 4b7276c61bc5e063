#include "accuracy/check.h"

#include <gtest/gtest.h>

// LeakSanitizer's scan at exit crashed here too, in two runs of seven, after the tests had passed, with the
// pools of Qt and TBB ended first. Scanning without the threads' own storage stops the crash but reports what
// only that storage holds. So it stays off in this program, as in those that open a window.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace valmora::accuracy {
namespace {

using testing::PrintToString;

class CheckAccuracy : public testing::TestWithParam<int> {};

TEST_P(CheckAccuracy, GenuineNotesReadOriginalAndNeedTheTiltForTheBand) {
  const CheckTally genuine = MeasureCheck(GetParam(), CheckSet::Genuine, 8);
  SCOPED_TRACE(PrintToString(genuine.surprises));
  EXPECT_EQ(genuine.precheck_passed, 8);
  EXPECT_EQ(genuine.original, 8);
  EXPECT_GE(genuine.full_score, 7);

  EXPECT_EQ(PrintToString(MeasureCheck(GetParam(), CheckSet::NotTilted, 2).surprises), "{}");
  EXPECT_EQ(PrintToString(MeasureCheck(GetParam(), CheckSet::GenuineSoft, 2).surprises), "{}");
}

TEST_P(CheckAccuracy, NothingElseReadsOriginal) {
  using enum CheckSet;
  for (const CheckSet set :
       {Grey, ColourLaser, Inkjet, Screen, ContinuousTone150, ContinuousTone200, ContinuousTone250,
        ContinuousTone300, ContinuousTone350, OtherModification, OtherNote, NoNote}) {
    EXPECT_EQ(PrintToString(MeasureCheck(GetParam(), set, 2).surprises), "{}");
  }
}

INSTANTIATE_TEST_SUITE_P(Notes, CheckAccuracy, testing::Values(1000, 2000, 5000),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora::accuracy
