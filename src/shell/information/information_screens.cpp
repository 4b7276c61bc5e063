/*
 * Leads from the information screen to its neighbours and runs the about screen. Whatever the next
 * scene needs to know is left in static flags before it is loaded. Links in the about text go
 * through the warning dialog, while the scaler refits the scrolling content on each update.
 */
#include "shell/information/information_screens.h"

#include <cmath>

#include "foundation/layout/status_bar.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/texts/string_resources.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

using SceneManager::LoadScene;

void AppInfoSceneController::Start() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

void AppInfoSceneController::OnInstructionClick() {
  AppHelpsController::StartHelp();
  AppHelpsController::IsStatFromAppInfo = true;
  // Asked for only after StartHelp, and with the flag already set when the scene loads.
  LoadScene(AppHelpsController::GetCurrentSceneName());
}

void AppInfoSceneController::OnLicenseAgreementClick() {
  DataTransferer::IsLoadLicenseAgreementSceneFromAppInfo = true;
  LoadScene("LicenseAgreementScene");
}

void AppInfoSceneController::OnSignCheckRecomendationClick() { LoadScene("SignCheckRecomendations"); }
void AppInfoSceneController::OnAboutAppClick() { LoadScene("AboutAppScene"); }
void AppInfoSceneController::OnNewsClick() { LoadScene("NotificationsScene"); }
void AppInfoSceneController::OnTestClick() { LoadScene("Camera_CustomCamera"); }
void AppInfoSceneController::OnTest2Click() { LoadScene("SignCheckScene"); }

void AboutAppScene::OnStart() {
  AboutAppText->SetText(StringResourcesHelper::GetResource(StringResources::AboutAppDescription));
}

void AboutAppScene::OnBackClick() { LoadScene("AppInfoScene"); }

void AboutAppScene::OnPointerClick(const QString& link_id) {
  OpenLinkWarningController->OpenLink(Addresses::kAboutLinks, link_id);
}

void AboutAppContentScaler::Update() {
  constexpr double kMargin = 95;
  constexpr double kGap = 50;
  const double height = kMargin + AppName->height() + kGap + Description->height() + kMargin;
  // Texts of 60 and 400 give 95 + 60 + 50 + 400 + 95 = 700. The tolerance avoids setting the size
  // again for mere rounding differences.
  if (std::abs(Content->height() - height) >= 0.0001) Content->SetSizeDelta({0, height});
}

}  // namespace valmora
