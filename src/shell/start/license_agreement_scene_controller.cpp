/*
 * Runs the licence screen in two modes, chosen once in OnStart from a flag that the opener leaves
 * in DataTransferer. At the first run, accepting stores the consent and leads to the help screens,
 * while refusing or closing ends the process. Opened from the information screen, it hides the
 * bottom part, and closing returns there.
 */
#include "shell/start/license_agreement_scene_controller.h"

#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "platform/engine/device/device.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

bool LicenseAgreementSceneController::IsAccepted() {
  // Only a stored 1 counts as consent.
  return Preferences::GetInt(SettingKeys::kLicenseAccepted) == 1;
}

void LicenseAgreementSceneController::OnStart() {
  // Reads and clears the flag in one step, so that a later load of this scene is not taken for a
  // visit from the information screen.
  isLoadFromAppInfo = std::exchange(DataTransferer::IsLoadLicenseAgreementSceneFromAppInfo, false);
  if (!isLoadFromAppInfo && IsAccepted()) SceneManager::LoadScene("FirstScene");

  CanvasAll->SetActive(true);
  CloseButton->SetActive(isLoadFromAppInfo);
  if (isLoadFromAppInfo) {
    CanvasBottom->SetActive(false);
    CanvasContent->SetOffsetMin({0, 0});
  }
  ActivateAcceptAndNotAcceptButtons();
}

void LicenseAgreementSceneController::ActivateAcceptAndNotAcceptButtons() {
  for (Node* part : {AcceptButton, NotAcceptButton, CenterBorder}) part->SetActive(true);
  // The anchors span the left half of the parent's width and its full height.
  AcceptButton->SetAnchors({0, 0}, {0.5, 1});
}

void LicenseAgreementSceneController::OnAcceptClick() {
  // Stored before the help starts, so leaving during the help does not undo the consent.
  Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
  ShowAppHelpScreens();
}

void LicenseAgreementSceneController::ShowAppHelpScreens() {
  AppHelpsController::StartHelp();
  AppHelpsController::IsStatFromAppInfo = false;
  SceneManager::LoadScene(AppHelpsController::GetCurrentSceneName());
}

void LicenseAgreementSceneController::OnNotAcceptClick() { Device::Current().KillProcess(); }

void LicenseAgreementSceneController::OnCloseClick() {
  if (isLoadFromAppInfo) return SceneManager::LoadScene("AppInfoScene");
  OnNotAcceptClick();
}

void LicenseAgreementSceneController::OnPointerClick(const QString& link_id) {
  OpenLinkWarningController->OpenLink(Addresses::kLicenseLinks, link_id);
}

}  // namespace valmora
