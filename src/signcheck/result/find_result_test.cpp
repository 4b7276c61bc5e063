/*
 * Checks scoring, verdict and debug texts on a result built by hand, without any image. Genuine
 * supplies a result that earns all five points, and each test worsens it from there. SetBand sets
 * both band positions at once, because only their difference is scored.
 */
#include "signcheck/result/find_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace valmora::SignCheckVq {
namespace {

void SetBand(FindResult& result, double straight, double tilted) {
  result.SparkValuePos1 = SparkResult(straight, {});
  result.SparkValuePos2 = SparkResult(tilted, {});
}

// Each value lies within its limits: colour 20 is above the default 15, both ratings are near 1, 3
// of 3 elements are present, and the band shifts by 0.25. OnlyAtomCalc has to be cleared, or just
// two points would count.
FindResult Genuine() {
  FindResult result;
  result.OnlyAtomCalc = false;
  result.BlackWhiteCf = 20;
  result.WaveAtomResult = 1;
  result.PatternResult = 0.98765;
  result.MicroelementsCount = 3;
  result.MicroelementsAvailableCount = 3;
  result.IsSparkCalculate = true;
  result.SparkMinDiff = 0.05;
  result.SparkMaxDiff = 10;
  SetBand(result, 0.25, 0.5);
  return result;
}

TEST(FindResult, EachPointHasItsOwnLimits) {
  struct Case {
    const char* name;
    std::function<void(FindResult&)> change;
    int score;
  };
  // Starting from 5, a change that costs its point must give 4, and one that stays within the
  // limits 5. Colour and ratings fail at their limits, while the band's shift passes at both of
  // its own. Only an error drops the score to 0.
  const Case cases[] = {
      {"colour at its limit", [](auto& r) { r.BlackWhiteCf = 15; }, 4},
      {"atoms at the lower limit", [](auto& r) { r.WaveAtomResult = 0.75; }, 4},
      {"atoms just inside", [](auto& r) { r.WaveAtomResult = 1.2499; }, 5},
      {"atoms not a number", [](auto& r) { r.WaveAtomResult = std::nan(""); }, 4},
      {"pattern at the upper limit", [](auto& r) { r.PatternResult = 1.25; }, 4},
      {"pattern missing", [](auto& r) { r.PatternResult.reset(); }, 4},
      {"too few elements", [](auto& r) { r.MicroelementsCount = 2; }, 4},
      {"elements not counted", [](auto& r) { r.MicroelementsCount.reset(); }, 5},
      {"least shift", [](auto& r) { SetBand(r, 0, 0.05); }, 5},
      {"greatest shift", [](auto& r) { SetBand(r, 0, 10); }, 5},
      {"too little shift", [](auto& r) { SetBand(r, 0, 0.0499); }, 4},
      {"shift upwards", [](auto& r) { SetBand(r, 0.5, 0.25); }, 4},
      {"band not found", [](auto& r) { r.SparkValuePos2 = SparkResult("Error -2", {}); }, 4},
      {"an error", [](auto& r) { r.Error = "flagRect null"; }, 0},
  };
  for (const Case& test : cases) {
    // A new result for each case keeps the changes from adding up.
    FindResult result = Genuine();
    test.change(result);
    EXPECT_EQ(result.SignCheckResultPatialValue(), test.score) << test.name;
  }
}

TEST(FindResult, TheVerdictFollowsTheScore) {
  FindResult result = Genuine();
  // Captures result by reference, so each call sees the changes so far. They add up here, taking
  // the score from 4 to 3 to 2.
  const auto verdict = [&] {
    return std::tuple(result.SignCheckResultPartialString(), result.SignCheckResultEnum(),
                      result.SignCheckResultColor());
  };
  result.PatternResult = 0.5;
  EXPECT_EQ(verdict(), std::tuple("4/5", SignCheckResult::Original, VerdictColor::Green));
  // A shift of 0.02 is below the required 0.05, so the band's point goes too.
  SetBand(result, 0.3, 0.32);
  EXPECT_EQ(verdict(), std::tuple("3/5", SignCheckResult::TryAgain, VerdictColor::Yellow));
  result.BlackWhiteCf = 0;
  EXPECT_EQ(verdict(), std::tuple("2/5", SignCheckResult::Imitation, VerdictColor::Red));
  // Replaces the whole result, so the score of 0 comes from the error and not from the earlier
  // changes.
  result = FindResult("Exception");
  EXPECT_EQ(verdict(), std::tuple("0/0", SignCheckResult::Imitation, VerdictColor::Red));
}

TEST(FindResult, WritesItsDebugTexts) {
  FindResult result = Genuine();
  // The pattern's 0.98765 shows the rounding to four decimals.
  EXPECT_EQ(result.SignCheckResultStr(),
            "1;[at=1];[bw=20];[pt=0.9877];[els=3];[diff=0.25: spark1=0.25: spark2=0.5]");

  // Losing the pattern and the band leaves three points, so the text must start with -1.
  result.PatternResult.reset();
  result.SparkValuePos2 = SparkResult("Error -6", {});
  // Half milliseconds test rounding to even: 212.5 becomes 212, while the detector's 3.5 below
  // becomes 4.
  result.RunTime = std::chrono::microseconds(212'500);
  result.DebugDetectorResults = std::make_shared<std::vector<HogDetectorResultItem>>(
      std::vector<HogDetectorResultItem>{{{}, 1.234, "note", 3.5}, {{}, 2, "flag", 0.4}});
  EXPECT_EQ(result.SignCheckResultStr(), "-1;[at=1];[bw=20];[pt=#];[els=3];[diff=#: spark1=0.25: spark2=#]");
  EXPECT_EQ(result.DebugStr(),
            "weights=[note=1.23(4ms): flag=2(0ms)]\nerr=:[spark1=]:[spark2=Error -6]\nb&w=20\n"
            "runTime=212ms\nprofiler=null\n");
}

}  // namespace
}  // namespace valmora::SignCheckVq
