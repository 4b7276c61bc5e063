/*
 * Connects the carousel to the rest of the main screen. Start and the imposer both go through
 * UpdateGallery, which refreshes the gallery and then chooses its position; the gallery calls
 * OnChangedCurrentBnk when another note reaches the front. The chosen note and the scene to return
 * to are handed on through DataTransferer.
 */
#include "shell/main_screen/first_scene_controller.h"

#include "foundation/layout/status_bar.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/numbers.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

void FirstSceneController::Start() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::White);
  UpdateGallery(Screen::Orientation());
}

void FirstSceneController::UpdateGallery(ScreenOrientation orientation) {
  if (!Gallery) return;
  // The order matters: InitParams reads IsHorisontal, and UpdateElsPositions draws from the slots
  // that InitParams lays out.
  Gallery->IsHorisontal = IsLandscape(orientation);
  Gallery->InitParams();
  Gallery->UpdateElsPositions();
  InitGalleryCurrentItem();
}

void FirstSceneController::InitGalleryCurrentItem() {
  if (Gallery->IsInit) {
    Gallery->CurrentPosition = RoundToEven(Gallery->CurrentPosition);
    return;
  }
  const QString& chosen = DataTransferer::TransferObject.Nominal;
  for (const GalleryElement* element : Gallery->Elements) {
    const auto* note = element->GoToSignsSceneFromBanknotes;
    if (!note || note->Nominal != (chosen.isEmpty() ? "5000" : chosen)) continue;
    // An element shows at its slot plus the position, so slot 3 needs position -3 to reach the
    // front. With no match IsInit stays false and the next call searches again.
    Gallery->CurrentPosition = -element->ElPosition;
    Gallery->IsInit = true;
    return;
  }
}

void FirstSceneController::OnChangedCurrentBnk(const GoToSignsSceneFromBanknotes* note) {
  if (!note) return;
  CurrentBnkText->SetText(note->Nominal + " " + StringResourcesHelper::GetResource(StringResources::Rubles));
  DataTransferer::TransferObject.SetNote(note->Nominal, note->Modificaion, "1");
}

void FirstSceneController::OnSettingsClick() {
  DataTransferer::BackScene = Scenes::FirstScene;
  SceneManager::LoadScene("SettingsScene");
}

void FirstSceneController::OnAppInfoClick() {
  DataTransferer::BackScene = Scenes::FirstScene;
  SceneManager::LoadScene("AppInfoScene");
}

void FirstSceneController::OnAutoDetectClick() {
  AutoDetectLoadController->OpenAutoDetectScene(Scenes::FirstScene);
}

}  // namespace valmora
