#include "accuracy/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// LeakSanitizer's scan at exit crashed here too, in two runs of seven, after the tests had passed, with the
// pools of Qt and TBB ended first. Scanning without the threads' own storage stops the crash but reports what
// only that storage holds. So it stays off in this program, as in those that open a window.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace valmora::accuracy {
namespace {

using testing::PrintToString;

// The fewest of `pairs` that read as expected when each does so at `rate`, but for one sample in a thousand.
// A retrained model that keeps the measured rates passes, whichever pairs it happens to miss; one that loses
// them fails.
int Fewest(int pairs, double rate) {
  double below = 0;
  for (int count = 0; count < pairs; ++count) {
    below += std::exp(std::lgamma(pairs + 1) - std::lgamma(count + 1) - std::lgamma(pairs - count + 1)) *
             std::pow(rate, count) * std::pow(1 - rate, pairs - count);
    if (below > 1e-3) return count;
  }
  return pairs;
}

struct Sample {
  std::string_view set;
  int pairs;
  double rate;  // That reads as the set expects.
};

// The rates are the lowest of the three notes' in `accuracy check --size 150`. The sets not named read as
// expected in every pair there, and are measured here on two pairs.
constexpr Sample kSamples[] = {{"genuine", 24, 0.86},
                               {"not tilted", 12, 0.86},
                               {"genuine, softer", 24, 0.77},
                               {"tone 300-350 dpi", 2, 0.99},
                               {"tone 350-400 dpi", 2, 0.98}};

// Each set that passes `chosen`, but those with nothing to expect. Of the genuine set, what it expects is a
// full score.
void ExpectTheRates(int value, const auto& chosen) {
  for (const CheckSet& set : kCheckSets) {
    if (!chosen(set) || set.expected == Expected::Anything) continue;
    const auto* sample = std::ranges::find(kSamples, set.name, &Sample::set);
    const Sample wanted = sample == std::end(kSamples) ? Sample{set.name, 2, 1} : *sample;
    const CheckTally tally = MeasureCheck(value, set, wanted.pairs);
    EXPECT_GE(tally.pairs - std::ssize(tally.surprises), Fewest(tally.pairs, wanted.rate))
        << set.name << ": " << PrintToString(tally.surprises);
    if (set.name != "genuine") continue;
    EXPECT_EQ(tally.precheck_passed, tally.pairs);
    EXPECT_GE(tally.original, Fewest(tally.pairs, 0.98));
    EXPECT_EQ(tally.imitation, 0);
  }
}

class CheckAccuracy : public testing::TestWithParam<int> {};

bool IsGenuine(const CheckSet& set) {
  return set.subject == Subject::Genuine || set.subject == Subject::NotTilted;
}

TEST_P(CheckAccuracy, GenuineNotesReadOriginalAndNeedTheTiltForTheBand) {
  ExpectTheRates(GetParam(), IsGenuine);
}

TEST_P(CheckAccuracy, NothingElseReadsOriginal) {
  ExpectTheRates(GetParam(), [](const CheckSet& set) { return !IsGenuine(set); });
}

INSTANTIATE_TEST_SUITE_P(Notes, CheckAccuracy, testing::Values(1000, 2000, 5000),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora::accuracy
