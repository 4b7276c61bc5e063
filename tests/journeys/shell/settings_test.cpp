/*
 * Changes settings by tapping their rows, and checks the effect on the screen, in the preferences
 * and after a restart. Launching again within a test is that restart: values held in memory are
 * reset, and only what was stored comes back. The last test shows small scenes of its own to check
 * the night mode components without the settings screen.
 */
#include "journeys/shell/shell_journey.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"
#include "shell/night_mode/night_mode_components.h"

namespace valmora {
namespace {

using SettingsScreens = ShellJourney;

TEST_F(SettingsScreens, EachSettingTakesEffectAndSurvivesARestart) {
  LaunchAccepted();
  Tap("Information");
  // The camera test is offered only in debug mode, which is still off. After the restart the same
  // row must be there.
  EXPECT_FALSE(IsShown("CameraTest"));
  PressBack();
  Tap("Settings");
  EXPECT_FALSE(Preferences::HasKey(SettingKeys::kHelpsDisabled)) << "opening stores nothing";

  Tap("NightMode");
  EXPECT_LT(SceneManager::ActiveScene()->Background().lightness(), 60);
  // Each of the first three taps flips a switch. Hints start switched on, so the tap turns them
  // off. Choosing Russian leads back to the settings, already in the new language.
  for (const char* row : {"Audio", "ShowHelps", "Debug", "Language", "Russian"}) Tap(row);
  EXPECT_TRUE(ShowsText("Настройки") && ShowsText("Русский"));
  Tap("Orientation");
  Tap("Landscape");
  Step(3 * kFrame);
  EXPECT_GT(Screen::Width(), Screen::Height());

  LaunchAccepted();
  EXPECT_GT(Screen::Width(), Screen::Height());
  EXPECT_TRUE(ShowsText("5000 рублей"));
  EXPECT_TRUE(AppSettings::NightMode() && AppSettings::AudioMode() && !AppSettings::Helps());
  Tap("Information");
  EXPECT_TRUE(IsShown("CameraTest"));

  Open("SettingsScene");
  EXPECT_TRUE(ShowsText("Горизонтальная"));
  Tap("Language");
  // The icons differ because only the chosen language is marked.
  EXPECT_NE(Get<RawImage>("Russian/Icon").Texture(), Get<RawImage>("Auto/Icon").Texture());
  Tap("Auto");
  // The automatic choice is stored as the absence of the key, and the English device then gives
  // English texts.
  EXPECT_FALSE(Preferences::HasKey(SettingKeys::kLanguage));
  EXPECT_TRUE(ShowsText("Settings"));
}

TEST_F(SettingsScreens, SwitchingHintsBackOnBringsBackTheChecksHelp) {
  Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1);
  LaunchAt("SettingsScene");
  // The first tap switches hints off and leaves the stored mark alone; the second switches them on
  // and removes it.
  Tap("ShowHelps");
  EXPECT_TRUE(Preferences::HasKey(SettingKeys::kSignCheckHelpsHide));
  Tap("ShowHelps");
  EXPECT_FALSE(Preferences::HasKey(SettingKeys::kSignCheckHelpsHide));
}

TEST_F(SettingsScreens, TheBackKeyClosesThePanelAndThenLeavesEachScreen) {
  LaunchAccepted();
  for (const char* opened : {"Settings", "NotificationSettings"}) Tap(opened);
  ASSERT_TRUE(IsShown("NotificationWarning"));
  // The back key first closes the open panel. The scene stays, so the rows below can still be
  // tapped.
  PressBack();
  EXPECT_FALSE(IsShown("NotificationWarning"));
  for (const char* row : {"Support", "Language", "Orientation"}) {
    Tap(row);
    EXPECT_NE(SceneName(), "SettingsScene");
    PressBack();
    EXPECT_EQ(SceneName(), "SettingsScene");
  }
  PressBack();
  EXPECT_EQ(SceneName(), "FirstScene");
}

TEST_F(SettingsScreens, NightModeComponentsChooseAtTheStart) {
  Show(R"(
    InitCameraColorByNightMode {}
    RawImage { objectName: "image"; InitColorByNightMode {} }
    RawImage {
      objectName: "mark"
      InitSpriteByNightMode { defaultSprite: "Image/Icon/bulb"; nightModeSprite: "Image/Icon/moon" }
    }
    Label { objectName: "rich"; InitRichTextColorByNightMode {} })",
       {"Valmora.Shell"});
  EXPECT_EQ(SceneManager::ActiveScene()->Background(), Qt::black);
  const QImage by_day = Get<RawImage>("mark").Texture();

  // Storing the setting changes nothing on screen by itself; the call after it tells the
  // components that follow the mode while they live.
  SetNight(true);
  UpdateNightMode();
  EXPECT_EQ(Get<RawImage>("image").Color(), QColor(23, 53, 66));
  EXPECT_EQ(Get<Label>("rich").Color(), Qt::black) << "only with the next screen";

  // Opening the same scene again creates its components anew, and they choose by the stored night
  // mode.
  Open(SceneManager::ActiveSceneName());
  EXPECT_EQ(Get<Label>("rich").Color(), Qt::white);
  EXPECT_NE(Get<RawImage>("mark").Texture(), by_day);
}

}  // namespace
}  // namespace valmora
