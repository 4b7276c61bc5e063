/*
 * Pins down the limits of ReviewHistory: when a prompt is due, which day Append records, and which
 * texts Parse refuses.
 */
#include "shell/review/review_history.h"

#include <gtest/gtest.h>

namespace valmora {
namespace {

using namespace std::chrono;

TEST(ReviewHistory, APromptIsDueAfterAFortnightAndAtMostThriceAYear) {
  // With three days from 1000 on, day 1000 still counts at exactly 1365; one second later two
  // remain and a prompt is due.
  const struct {
    const char* history;
    Ticks now;
    bool due;
  } cases[] = {
      {"", days(5), true},
      {"1000", days(1014), false},
      {"1000", days(1014) + 1s, true},
      {"1020;1000", days(1030), false},
      {"1000;1020", days(1040), true},
      {"1000;1020;1040", days(1365), false},
      {"1000;1020;1040", days(1365) + 1s, true},
  };
  for (const auto& [history, now, due] : cases) {
    EXPECT_EQ(ReviewHistory::Parse(history).value().IsPromptDue(now), due)
        << history << " at " << now.count();
  }
}

TEST(ReviewHistory, RecordsTheNearestDay) {
  ReviewHistory history = ReviewHistory::Parse("7;3").value();
  history.Append(ToTicks(QDateTime({2021, 3, 5}, {15, 0})));
  // Half a day is a tie, which round gives to the even day, so 737854 stays.
  history.Append(days(737854) + 12h);
  EXPECT_EQ(history.ToText(), "3;7;737854;737854");
}

TEST(ReviewHistory, AnythingButDayNumbersIsUnreadable) {
  // "2147483648" is one more than an int holds, while "3652059" fits and is refused by
  // kEndOfDates.
  for (const char* text : {"1;x", "1;", ";", "-1", " 1", "2147483648", "3652059"}) {
    EXPECT_FALSE(ReviewHistory::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace valmora
