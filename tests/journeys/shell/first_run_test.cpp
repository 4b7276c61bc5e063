/*
 * Follows a new user from the first launch to the main screen. Launching again within a test keeps
 * the stored settings, which shows what a choice left behind. The simulated host records quitting,
 * killing and opened links, so the tests can check them without leaving the process.
 */
#include "foundation/navigation/app_helps_controller.h"
#include "journeys/shell/shell_journey.h"

namespace valmora {
namespace {

using FirstRun = ShellJourney;

TEST_F(FirstRun, AcceptingStartsTheTourAndIsRememberedAtTheNextStart) {
  ExpectProblem("push client's dependencies");
  Launch();
  ASSERT_EQ(SceneName(), "LicenseAgreementScene");
  EXPECT_FALSE(IsShown("Back"));
  EXPECT_EQ(Preferences::GetFloat("ScaleValue"), 1.2f);

  Tap("Agree");
  EXPECT_EQ(SceneName(), "FirstScene");
  EXPECT_TRUE(AppHelpsController::IsViewHelps);

  Launch();
  EXPECT_EQ(SceneName(), "FirstScene");
  EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Auto);
  // Once accepted, the agreement passes straight on to the main screen, even when opened on
  // purpose.
  Open("LicenseAgreementScene");
  EXPECT_EQ(SceneName(), "FirstScene");
  Step();
  PressBack();
  EXPECT_TRUE(Host().has_quit);
}

TEST_F(FirstRun, DecliningOrTheBackKeyEndsTheProcessAndStoresNothing) {
  Launch();
  Tap("Decline");
  EXPECT_TRUE(Host().was_killed);

  Launch();
  // The agreement comes up again, so declining was not stored as a choice.
  ASSERT_EQ(SceneName(), "LicenseAgreementScene");
  PressBack();
  EXPECT_TRUE(Host().was_killed);
  EXPECT_FALSE(Preferences::HasKey(SettingKeys::kLicenseAccepted));
}

TEST_F(FirstRun, AScreenReaderLeadsToItsOwnModeWithoutTheAgreement) {
  ReplaceByEmptyScene("AccessibilityBlackScene");
  Launch({.screen_reader = true});
  EXPECT_EQ(SceneName(), "AccessibilityBlackScene");
}

TEST_F(FirstRun, ALinkOfTheAgreementOpensOnlyAfterYes) {
  Launch();
  TapLink("KrvUnfitLinkEng");
  Tap("LinkDialog/Reject");
  // Checked before the second link, so the single address expected below can only come from the
  // accepted one.
  EXPECT_TRUE(Host().opened_urls.isEmpty());
  TapLink("KrvLicenseLinkEng");
  Tap("LinkDialog/Accept");
  EXPECT_EQ(Host().opened_urls, QStringList{"https://tarvenna.example/en/licence"});
  EXPECT_FALSE(IsShown("LinkDialog"));
}

}  // namespace
}  // namespace valmora
