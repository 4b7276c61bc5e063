/*
 * Handles the back key and the buttons that change screens. Components poll the key in Update
 * through one shared check that stays false during the tour. Going back turns the recorded target
 * into a scene name, replaces targets that would loop, and uses up the record.
 */
#include "foundation/navigation/navigation_scripts.h"

#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "platform/engine/device/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

bool BackKeyDownOutsideTour() { return !AppHelpsController::IsViewHelps && Input::BackKeyDown(); }

QString GoBackScript::GetBackSceneName() {
  // In the order of Scenes.
  static const QStringList kNames{"FirstScene",           "PreDetectScreenScene", "AllSignsScreen",
                                  "SignInfoScreen",       "SettingsScene",        "AboutAppScene",
                                  "SignCheckResultScene", "DetectResultScene"};
  // The enumerator is the index, so the list and Scenes must change together: DetectScene is 1 and
  // gives PreDetectScreenScene. No target, or an index past the end, gives FirstScene.
  return kNames.value(static_cast<int>(DataTransferer::BackScene.value_or(Scenes::FirstScene)), "FirstScene");
}

void GoBackScript::StaticGoBack() {
  QString target = GetBackSceneName();
  const QString current = SceneManager::ActiveSceneName();
  const bool leaves_camera = current == "DetectScene";
  // A target equal to the current scene would only reopen it, and from DetectScene the two named
  // screens are not returned to either.
  if (target == current ||
      (leaves_camera && (target == "PreDetectScreenScene" || target == "SignCheckResultScene"))) {
    target = "FirstScene";
  }
  DataTransferer::BackScene.reset();
  // Tested after the fallback, so the flag is raised only when the verdict screen is the one being
  // loaded.
  if (target == "SignCheckResultScene") SignCheckResultTransferObject::IsBackActionForSignCheckResult = true;
  SceneManager::LoadScene(target);
}

void GoBackScript::Update() {
  if (BackKeyDownOutsideTour()) StaticGoBack();
}

void GoToBanknotesScreen::GoToBanknotesScreenOnClick() { SceneManager::LoadScene("BanknotesScreen"); }

void GoToBanknotesScreen::Update() {
  if (BackKeyDownOutsideTour()) GoToBanknotesScreenOnClick();
}

void GoToSignsSceneFromBanknotes::GoToSignsSceneOnClick() {
  if (!Nominal.isEmpty() && !Modificaion.isEmpty() && !Side.isEmpty()) {
    DataTransferer::TransferObject.SetNote(Nominal, Modificaion, Side);
  }
  SceneManager::LoadScene("AllSignsScreen");
}

void CloseApp::Update() {
  if (BackKeyDownOutsideTour()) Device::Current().Quit();
}

}  // namespace valmora
