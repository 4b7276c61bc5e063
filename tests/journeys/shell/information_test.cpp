/*
 * Walks from the information screen to the licence, the tour and the about text, and then checks
 * when the review prompt appears. The journeys tap by object name and judge the outcome by the
 * active scene and by the addresses the recording host was asked to open. The review test moves
 * the clock by hand instead of waiting.
 */
#include "foundation/navigation/app_helps_controller.h"
#include "journeys/shell/shell_journey.h"
#include "shell/review/send_review_controller.h"

namespace valmora {
namespace {

using Information = ShellJourney;

TEST_F(Information, TheLicenceIsReadOnlyAndTheTourReturnsHere) {
  LaunchAccepted();
  Tap("Information");
  Tap("License");
  EXPECT_FALSE(IsShown("Agree"));
  Tap("Back");
  EXPECT_EQ(SceneName(), "AppInfoScene");
  EXPECT_FALSE(Host().was_killed);

  Tap("Instruction");
  EXPECT_EQ(SceneName(), "FirstScene");
  EXPECT_TRUE(AppHelpsController::IsViewHelps);
  EXPECT_EQ(AppHelpsController::GetStartFromScene(), "AppInfoScene");
}

TEST_F(Information, EveryLinkOfTheAboutTextLeadsToItsPage) {
  LaunchAt("AboutAppScene");
  // The English links carry the prefix "Eng" and the Russian ones none, so an empty string here
  // also selects Russian.
  for (const QString language : {"Eng", ""}) {
    SetRussian(language.isEmpty());
    Open("AboutAppScene");
    for (const char* link : {"KrvBanknotesLink", "MeridaneLink", "KrvLink"}) {
      TapLink(language + link);
      Tap("LinkDialog/Accept");
    }
  }
  // The call returns how many entries it removed, so 0 means that all six addresses differ.
  EXPECT_EQ(Host().opened_urls.removeDuplicates(), 0);
  ASSERT_EQ(Host().opened_urls.size(), 6);
  EXPECT_EQ(Host().opened_urls[1], "https://meridane.example/en");
}

class Review : public ShellJourney {
 protected:
  // Whether a screen that carries the prompt shows it, so many days after the first.
  bool AsksOnDay(int day) {
    Clock::SetLocalNow(QDateTime({2026, 3, 5}, {9, 0}).addDays(day));
    Show("ReviewPrompt {}", {"Valmora.Shell"});
    return IsShown("ReviewPrompt");
  }
};

TEST_F(Review, IsAskedForAfterTenViewsAtMostFortnightlyAndThriceAYear) {
  Show("");
  // Nine views count. The tenth comes while the tour is on and must not, so the prompt is not due
  // yet.
  for (int view = 0; view < 9; ++view) SendReviewUtils::IncBanknoteSignViewCount();
  AppHelpsController::IsViewHelps = true;
  SendReviewUtils::IncBanknoteSignViewCount();
  AppHelpsController::IsViewHelps = false;
  EXPECT_FALSE(AsksOnDay(0));

  SendReviewUtils::IncBanknoteSignViewCount();
  Preferences::SetString("ShowReviewPageDatesKey", "unreadable");
  std::vector<int> asked;
  // Day 0 asks once, and day 13 is too early. Day 42 is a fortnight after day 28, but three dates
  // already lie within the year. On day 365 the first of them drops out.
  for (const int day : {0, 0, 13, 14, 28, 42, 364, 365}) {
    if (AsksOnDay(day)) asked.push_back(day);
  }
  EXPECT_EQ(asked, std::vector({0, 14, 28, 365}));

  Tap("ReviewPrompt/Accept");
  EXPECT_FALSE(IsShown("ReviewPrompt"));
  EXPECT_TRUE(Host().opened_urls.value(0).startsWith("market://details?id="));
}

}  // namespace
}  // namespace valmora
