/*
 * Opens and closes the side menu and leads from it to other screens. Settings and app information
 * get the menu's own screen as their back target, written before the load so that the new scene
 * finds it.
 */
#include "foundation/navigation/menu_panel.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

void MenuPanel::OnMenuButtonClick() {
  if (isShowing) return MenuHiding();
  PlayState(GetNode(), "MenuShowing");
  isShowing = true;
}

void MenuPanel::MenuHiding() {
  PlayState(GetNode(), "MenuHiding");
  isShowing = false;
}

void MenuPanel::GoToFirstScreen() { SceneManager::LoadScene("FirstScene"); }

void MenuPanel::GoToAutoDetectScreen() {
  // The controller asks for the permission and records the back target only when recognition
  // opens; without a controller, both steps below run at once.
  if (load_controller_) return load_controller_->OpenAutoDetectScene(CurrentScene);
  InitBackScene();
  AutoDetectSceneOpen::OpenAutoDetectScene();
}

void MenuPanel::GoToSettingsScreen() {
  InitBackScene();
  SceneManager::LoadScene("SettingsScene");
}

void MenuPanel::GoToAppInfoScreen() {
  InitBackScene();
  SceneManager::LoadScene("AppInfoScene");
}

void MenuPanel::UpdateOrientation(DisplayOrientation orientation, const SafeAreaValues& safe_area) {
  // One header value goes into the button's size and the items' offset, so the two change
  // together.
  const double header = orientation == DisplayOrientation::Landscape ? 180 : 270;
  ButtonCancel->SetSizeDelta({270, header});
  ButtonCancel->SetAnchoredX(safe_area.Left);
  MenuItems->SetOffsets(QPointF(safe_area.Left, 0), {0, -header});
}

void MenuPanelImposer::OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) {
  menu_->GetComponent<MenuPanel>()->UpdateOrientation(newOrientation, safeArea);
}

}  // namespace valmora
