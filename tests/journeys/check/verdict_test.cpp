/*
 * Opens the verdict screen without running a check, by writing the result into the static transfer
 * objects that the screen works from. It covers what each verdict shows and speaks, when it is
 * spoken again, and what reasons and score it offers. Settings such as audio, language and debug
 * mode are stored before the screen is opened.
 */
#include "check_journey.h"

namespace valmora {
namespace {

using SignCheckVq::SignCheckResult;

class Verdict : public CheckJourney {
 protected:
  void ShowVerdict(SignCheckResult verdict, const BanknoteData& note = {"5000", "2010", "1"}) {
    if (!IsOn()) LaunchAt("SettingsScene");
    DataTransferer::TransferObject = note;
    // Result and score must both be set before the scene opens. The score is the same for every
    // verdict here, and shows only in debug mode.
    SignCheckResultTransferObject::SignCheckResult = verdict;
    SignCheckResultTransferObject::SignCheckResultPartialString = "3/5";
    Open("SignCheckResultScene");
  }
};

TEST_F(Verdict, EachIsShownAndSpokenInBothLanguages) {
  // Original is the one verdict without reasons; TryAgain is the one without a disclaimer.
  const struct {
    SignCheckResult verdict;
    const char* clip;
    const char* headline;
    bool has_reasons;
    bool has_disclaimer;
  } cases[] = {{SignCheckResult::Original, "Positive", "Security features are defined", false, true},
               {SignCheckResult::Imitation, "Negative", "Security features are not defined", true, true},
               {SignCheckResult::TryAgain, "TryAgain", "Try again", true, false}};
  Preferences::SetInt(SettingKeys::kAudioMode, 1);
  LaunchAt("SettingsScene");
  for (const std::string language : {"Eng", "Rus"}) {
    SetRussian(language == "Rus");
    SetNight(language == "Rus");
    for (const auto& expected : cases) {
      SCOPED_TRACE(language + expected.clip);
      ShowVerdict(expected.verdict, {"2000", "2017", "1"});
      // The headlines are the English ones, so in the Russian round their absence is what is
      // expected.
      EXPECT_EQ(ShowsText(expected.headline), language == "Eng");
      EXPECT_EQ(IsShown("Info"), expected.has_reasons);
      // Attention and Info exclude each other: a verdict shows one or the other.
      EXPECT_EQ(IsShown("Attention"), !expected.has_reasons);
      EXPECT_EQ(IsShown("Disclaimer"), expected.has_disclaimer);
      // The path holds both language and clip, as in "Audio/Eng/Verdict/Positive", so each of the
      // six rounds looks for a line of its own and one is right although the log is never emptied.
      EXPECT_EQ(log.Count("Audio: Audio/" + language + "/Verdict/" + expected.clip), 1);
      EXPECT_TRUE(IsShown("StopAudio"));
      Screenshot(QString("verdict-%1-%2-portrait").arg(expected.clip, language.c_str()));
      Turn(DeviceOrientation::LandscapeLeft);
      Screenshot(QString("verdict-%1-%2-landscape").arg(expected.clip, language.c_str()));
      // Back to portrait, so that the next round's first picture is not taken in landscape.
      Turn(DeviceOrientation::Portrait);
    }
  }
  // Long enough for the last clip to end by itself, after which the button offers to play instead
  // of to stop.
  Step(20s);
  EXPECT_TRUE(IsShown("PlayAudio"));
}

TEST_F(Verdict, GoingBackToItDoesNotSpeakItAgain) {
  Preferences::SetInt(SettingKeys::kAudioMode, 1);
  ShowVerdict(SignCheckResult::Original);
  Tap("Menu");
  Step(400ms);
  Tap("MenuSettings");
  PressBack();
  Step();
  EXPECT_TRUE(ShowsText("Security features are defined"));
  // Still one after the way through the settings and back: returning shows the verdict again but
  // does not speak it.
  EXPECT_EQ(log.Count("Verdict/Positive"), 1);
  ShowVerdict(SignCheckResult::Original);
  EXPECT_EQ(log.Count("Verdict/Positive"), 2) << "a fresh verdict is spoken";
}

TEST_F(Verdict, OffersItsReasonsTheNotesBackAndInDebugTheScore) {
  ShowVerdict(SignCheckResult::Imitation);
  // Neither debug nor audio mode is switched on yet, so there is no score and nothing to stop.
  EXPECT_FALSE(IsShown("Score") || IsShown("StopAudio"));
  Tap("Info");
  EXPECT_TRUE(ShowsText("take it to a commercial bank"));
  Screenshot("verdict-reasons-portrait");
  Tap("Reasons/Close");
  Tap("Rotate");
  // ShowVerdict planted side 1 by default, and the tap turns the note over.
  EXPECT_EQ(DataTransferer::TransferObject.Side, "2");

  Preferences::SetInt(SettingKeys::kDebug, 1);
  SetRussian(true);
  Turn(DeviceOrientation::LandscapeLeft);
  // Shown again after the settings have changed, so the screen is opened with debug mode and
  // Russian in force.
  ShowVerdict(SignCheckResult::Imitation);
  EXPECT_TRUE(ShowsText("3/5"));
  Tap("Info");
  Screenshot("verdict-reasons-landscape");
}

TEST_F(Verdict, TheRecommendationsLeadBackToTheInformation) {
  LaunchAt("SignCheckRecomendations");
  EXPECT_TRUE(ShowsText("check at least three security features"));
  Screenshot("recommendations");
  PressBack();
  EXPECT_EQ(SceneName(), "AppInfoScene");
}

}  // namespace
}  // namespace valmora
