// The side menu of the content screens. SideMenu.qml is its template.
#pragma once

#include "foundation/layout/imposer.h"
#include "foundation/navigation/auto_detect_load_controller.h"

namespace valmora {

class MenuPanel : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::BackTargets::Scenes currentScene MEMBER CurrentScene)
  Q_PROPERTY(valmora::Node* buttonCancel MEMBER ButtonCancel)
  Q_PROPERTY(valmora::Node* menuItems MEMBER MenuItems)
  Q_PROPERTY(valmora::AutoDetectLoadController* autoDetectLoadController MEMBER load_controller_)

 public:
  Q_INVOKABLE void OnMenuButtonClick();
  Q_INVOKABLE void MenuHiding();

  Q_INVOKABLE void GoToFirstScreen();
  Q_INVOKABLE void GoToAutoDetectScreen();
  Q_INVOKABLE void GoToSettingsScreen();
  Q_INVOKABLE void GoToAppInfoScreen();
  // Records the menu's own screen as the back target.
  void InitBackScene() const { DataTransferer::BackScene = CurrentScene; }

  void UpdateOrientation(DisplayOrientation orientation, const SafeAreaValues& safe_area);

 private:
  Scenes CurrentScene = Scenes::FirstScene;
  Node* ButtonCancel = nullptr;
  Node* MenuItems = nullptr;
  AutoDetectLoadController* load_controller_ = nullptr;
  bool isShowing = false;
};

// Lays out the menu of a screen whose own adapter does not.
class MenuPanelImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* menuPanel MEMBER menu_)

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override {}

 private:
  Node* menu_ = nullptr;
};

}  // namespace valmora
