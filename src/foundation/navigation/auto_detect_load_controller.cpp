/*
 * Leads to recognition once the camera may be used. A request keeps its back target in the
 * component, asks for the permission on Android M or later, and then either opens the scene or, on
 * a denial, shows a warning. Closing the warning starts a half-second delay, which Update ends by
 * lowering the flag.
 */
#include "foundation/navigation/auto_detect_load_controller.h"

#include "foundation/android/permissions.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

void AutoDetectSceneOpen::OpenAutoDetectScene() { SceneManager::LoadScene("PreDetectScreenScene"); }

void AutoDetectLoadController::OpenAutoDetectScene(Scenes back_scene) {
  _backScene = back_scene;
  OpenAutoDetectSceneForAndroid();
}

void AutoDetectLoadController::OpenAutoDetectSceneForAndroid() {
  if (AndroidPermissionHelper::IsAndroidMOrLater()) {
    Log::Info("OpenAutoDetectSceneForAndroid");
    const Bridge::Permission answer = RequestRuntimePermission("android.permission.CAMERA");
    if (answer == Bridge::Permission::Denied) ActivateWarning(true);
    // ShouldAsk leaves here with neither a warning nor a scene.
    if (answer != Bridge::Permission::Granted) return;
  }
  LoadAutoDetectScene();
}

void AutoDetectLoadController::CloseWarning() {
  AutoDetectWarning->SetActive(false);
  WarningTextEl->SetText({});
  _warningDeActivatedTime = Clock::Now();
}

void AutoDetectLoadController::OpenAppSettings() {
  // Closed first, so that the panel goes away even when the host call fails.
  CloseWarning();
  AndroidPermissionHelper::OpenAppSettings();
}

void AutoDetectLoadController::Update() {
  if (!_warningDeActivatedTime || Since(*_warningDeActivatedTime) <= 500ms) return;
  _warningDeActivatedTime.reset();
  IsWarningActivated = false;
}

void AutoDetectLoadController::LoadAutoDetectScene() {
  DataTransferer::BackScene = _backScene;
  AutoDetectSceneOpen::OpenAutoDetectScene();
}

void AutoDetectLoadController::ActivateWarning(bool camera_message) {
  WarningTextEl->SetText(
      camera_message ? StringResourcesHelper::GetResource(StringResources::NotAccesToCamera) : "");
  AutoDetectWarning->SetActive(true);
  // Drops the delay of an earlier closing, which would otherwise let Update lower the flag while
  // this warning is open.
  _warningDeActivatedTime.reset();
  IsWarningActivated = true;
}

}  // namespace valmora
