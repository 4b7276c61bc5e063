// Goes from the main screen through the check to its verdict in every look, and leaves the pictures in the
// build's screens/check-look-*.png.
#include "check_journey.h"

namespace valmora {
namespace {

class CheckLooks : public CheckJourney, public testing::WithParamInterface<Look> {
 protected:
  void Capture(const QString& name) { Journey::Capture("check-look", GetParam(), name); }
};

TEST_P(CheckLooks, TheWholeCheckOpensWithoutAWarning) {
  ExpectProblem("push client's dependencies");
  // Language, night mode and the accepted licence are set before the launch, so the first screen
  // already comes up in the look under test.
  SetRussian(GetParam().russian);
  SetNight(GetParam().night);
  Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
  Launch({.window_size = GetParam().window});
  // Pressed after every launch in this test, since the launch options do not carry the cut-out.
  if (GetParam().cut_out) PressKey(Qt::Key_F4);
  ASSERT_TRUE(WaitForScene("FirstScene"));
  Step(1s);
  Capture("main");
  Tap("Camera");
  ASSERT_TRUE(WaitForScene("DetectResultScene"));
  Step(3 * kFrame);
  Capture("note");
  Tap("Check");
  Settle();
  ASSERT_TRUE(WaitUntil([&] { return IsShown("CameraPicture"); }));
  for (const int step : {1, 2, 3, 4}) {
    Capture(QString("help-%1").arg(step));
    Tap("Help/Next");
    // The help closes after step 2 to make room for the first photo, and that photo brings up step
    // 3. Step 4 ends the loop with the frame for the second photo.
    if (step == 2) {
      Settle();
      Capture("frame-1");
      TakePhoto(1);
    }
  }
  Settle();
  Capture("frame-2");
  TakePhoto(2);
  // Taken straight after the photo, with no settling, to catch the screen before the verdict
  // replaces it.
  Capture("waiting");
  ASSERT_TRUE(WaitForScene("SignCheckResultScene"));
  Settle();
  Capture("verdict");
  const bool wide = GetParam().window.width() > GetParam().window.height();
  // A button as wide as the screen holds its label on one line.
  if (!wide) {
    for (const char* button : {"Features", "AnotherBanknote"}) EXPECT_EQ(LineCount(button), 1) << button;
  }
  // Turns to the other shape than the window started with: 1600 by 1200 goes to portrait, 540 by
  // 960 to landscape.
  Turn(wide ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft);
  Capture("verdict-turned");
  // Puts a verdict in place by hand, because the Info button tapped next exists only for a verdict
  // that has reasons, and a good note gives none.
  SignCheckResultTransferObject::SignCheckResult = SignCheckVq::SignCheckResult::TryAgain;
  Open("SignCheckResultScene");
  Tap("Info");
  Capture("reasons");
  Open("SignCheckRecomendations");
  Capture("recommendations");

  HideHelp();
  // A fresh launch with a single photo of a 2000 note, while OpenCheck asks for a 5000. The
  // mismatch is what raises the warning.
  Launch(
      {.window_size = GetParam().window, .first_scene = "SettingsScene", .photos = {TestPhoto("2000", 1)}});
  if (GetParam().cut_out) PressKey(Qt::Key_F4);
  OpenCheck();
  TakePhoto(1);
  ASSERT_TRUE(IsShown("Warning"));
  Capture("warning");
}

// The three flags are Russian, night and cut-out, in that order. The printed form of a Look
// becomes part of the test's name, so names must differ and hold only characters allowed there.
INSTANTIATE_TEST_SUITE_P(, CheckLooks,
                         testing::Values(Look{"small_en_day", {540, 960}, false, false, false},
                                         Look{"tall_ru_night", {1080, 2340}, true, true, true},
                                         Look{"narrow_en_night", {540, 1170}, false, true, false},
                                         Look{"wide_en_night", {1600, 1200}, false, true, true},
                                         Look{"wide_ru_day", {1600, 1200}, true, false, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora
