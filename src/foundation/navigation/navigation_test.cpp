/*
 * Drives the back key, the camera permission and the tour on a stage, and checks them by the scene
 * reached and by the shared state left behind. That state lives in variables of the whole process,
 * so a raised flag or a running tour is put back before its test ends.
 */
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/auto_detect_load_controller.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "support/stage.h"

namespace valmora {
namespace {

// The screens lie in other folders, so each is a bare scene here.
class Navigation : public Stage {
 protected:
  // One file serves under six names, since the tests compare scene names only; its GoBackScript is
  // what answers the back key. The camera warning brings the controller that the permission tests
  // look up.
  void SetUp() override {
    const std::filesystem::path bare = writable_folder.Path() / "Bare.qml";
    WriteFile(bare, "import Valmora.Engine\nimport Valmora.Foundation\nScene { GoBackScript {} }");
    for (const char* name : {"FirstScene", "DetectScene", "PreDetectScreenScene", "SettingsScene",
                             "AboutAppScene", "SignCheckResultScene"}) {
      SceneManager::AddTemplate(name, QUrl::fromLocalFile(bare.c_str()));
    }
    Show("CameraWarning {}", {"Valmora.Foundation"});
  }
};

TEST_F(Navigation, GoingBackFollowsTheRecordedTargetButNeverLoops) {
  // Each row gives the scene left, the recorded target and the scene reached. The row from
  // SettingsScene to SignCheckScene must stay last: it raises the flag that the loop expects to be
  // down when a row begins.
  const std::tuple<const char*, std::optional<Scenes>, const char*> cases[] = {
      {"SettingsScene", std::nullopt, "FirstScene"},
      {"SettingsScene", Scenes::SettingsScene, "FirstScene"},
      {"SettingsScene", Scenes::AppInfoScene, "AboutAppScene"},
      {"SettingsScene", Scenes::DetectScene, "PreDetectScreenScene"},
      {"DetectScene", Scenes::DetectScene, "FirstScene"},
      {"DetectScene", Scenes::SignCheckScene, "FirstScene"},
      {"SettingsScene", Scenes::SignCheckScene, "SignCheckResultScene"}};
  for (const auto& [from, target, reached] : cases) {
    EXPECT_FALSE(SignCheckResultTransferObject::IsBackActionForSignCheckResult);
    Open(from);
    DataTransferer::BackScene = target;
    PressBack();
    EXPECT_EQ(SceneName(), reached) << from;
    EXPECT_FALSE(DataTransferer::BackScene);
  }
  // Lowers the flag while reading it, so that it does not reach the next test.
  EXPECT_TRUE(std::exchange(SignCheckResultTransferObject::IsBackActionForSignCheckResult, false));
}

TEST_F(Navigation, OnlyAGrantedCameraOpensRecognition) {
  auto& entry = The<AutoDetectLoadController>();
  Host().CameraPermission = Bridge::Permission::ShouldAsk;
  entry.OpenAutoDetectScene(Scenes::SignInfoScene);
  EXPECT_FALSE(IsShown("CameraWarning"));

  Host().CameraPermission = Bridge::Permission::Denied;
  entry.OpenAutoDetectScene(Scenes::SignInfoScene);
  Step();
  Tap("CameraWarning/Accept");
  EXPECT_EQ(log.Count("APPLICATION_DETAILS_SETTINGS"), 1);
  // 400 ms is within the 500 ms delay; 600 ms in all is past it.
  Step(400ms);
  EXPECT_TRUE(entry.IsWarningActivated);
  Step(200ms);
  EXPECT_FALSE(entry.IsWarningActivated);
  EXPECT_FALSE(DataTransferer::BackScene);

  Host().CameraPermission = Bridge::Permission::Granted;
  entry.OpenAutoDetectScene(Scenes::SignInfoScene);
  Step();
  EXPECT_EQ(SceneName(), "PreDetectScreenScene");
  EXPECT_EQ(DataTransferer::BackScene, Scenes::SignInfoScene);
}

TEST_F(Navigation, AFailingCallFromATemplateIsLoggedAndTheScreenGoesOn) {
  Host().CameraPermission = Bridge::Permission::Denied;
  The<AutoDetectLoadController>().OpenAutoDetectSceneForAndroid();
  Step();
  // The warning is already up, so the failure falls on the call made by the tap, and the panel has
  // closed before that call.
  Bridge::ForgetClasses();
  ExpectProblem("AutoDetectLoadController: The host has no");
  Tap("CameraWarning/Accept");
  EXPECT_FALSE(IsShown("CameraWarning"));
}

TEST_F(Navigation, TheTourGivesTheRotationModeBackEvenAfterAnInterruption) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Landscape);
  DataTransferer::TransferObject = {"50", "2004", "2", SignType::TouchSign};
  EXPECT_EQ(AppHelpsController::GetCurrentSceneName(), "FirstScene");
  EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Portrait);
  // One past the last slide, 11, so the next call stops the tour and gives the screen to return
  // to.
  AppHelpsController::CurrentSlide = AppHelpsController::SlidesCount;
  EXPECT_EQ(AppHelpsController::GetCurrentSceneName(), "FirstScene");
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"50", "2004", "2", SignType::TouchSign}));
  EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Landscape);

  AppHelpsController::StartHelp();
  // The tour's own variables still say that it runs, so the final StopHelp is needed to reset
  // them.
  Preferences::Reload();
  AppHelpsController::RestoreAfterInterruptedHelp();
  EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Landscape);
  AppHelpsController::StopHelp();
}

}  // namespace
}  // namespace valmora
