/*
 * Chooses the first scene and sets the screen policy and status bar at start. Active accessibility
 * is tested separately in each of these steps and takes its own path: its own scene, the system's
 * sleep timeout, free rotation and an untouched status bar.
 */
#include "shell/start/boot.h"

#include "foundation/android/android_api.h"
#include "foundation/layout/status_bar.h"
#include "foundation/settings/app_settings.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/start/license_agreement_scene_controller.h"

namespace valmora {

using AccessibilityHelper::IsAccessibilityActivated;

void FirstSceneLoaderController::Start() {
  // Tested before the licence, so this path does not depend on acceptance.
  if (IsAccessibilityActivated()) return SceneManager::LoadScene("AccessibilityBlackScene");
  SceneManager::LoadScene(LicenseAgreementSceneController::IsAccepted() ? "FirstScene"
                                                                        : "LicenseAgreementScene");
}

void FirstSceneLoaderImposer::OnStart() {
  if (!IsAccessibilityActivated()) return ApplyStandardScreenPolicy();
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

void FirstSceneLoaderImposer::OnNewOrientation(DisplayOrientation orientation,
                                               const SafeAreaValues& /*safe_area*/) {
  TextAppName->SetAnchoredPosition(QPointF(0, orientation == DisplayOrientation::Portrait ? -80 : -40));
  StatusBarUiMover::InitAll();
}

void OnAppStart::Start() {
  // The exchange stands first so that the flag is set even when accessibility ends the call; a
  // later Start in the same process then does nothing.
  if (std::exchange(IsStartAlready, true) || IsAccessibilityActivated()) return;
  StatusBarController::SetStatusBarVisible();
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

void InitPlayerPrefs::Start() { WriteFirstRunDefaults(); }

}  // namespace valmora
