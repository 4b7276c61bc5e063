// Lays the main screen out.
#pragma once

#include "foundation/layout/imposer.h"
#include "shell/main_screen/first_scene_controller.h"

namespace valmora {

// QML fills the pointers through the properties. OnStart and the layouts use them unchecked, so
// they must be set before the first call.
class FirstSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::FirstSceneController* firstSceneController MEMBER FirstSceneController)
  Q_PROPERTY(valmora::Node* settingsButton MEMBER SettingsButton)
  Q_PROPERTY(valmora::Node* appInfoButton MEMBER AppInfoButton)
  Q_PROPERTY(valmora::Node* autoDetectButton MEMBER AutoDetectButton)
  Q_PROPERTY(valmora::Node* textAppName MEMBER TextAppName)
  Q_PROPERTY(valmora::Node* textBnkNameContainer MEMBER TextBnkNameContainer)
  Q_PROPERTY(valmora::Label* textBnkName MEMBER TextBnkName)
  Q_PROPERTY(valmora::Node* gallery MEMBER Gallery)
  Q_PROPERTY(valmora::Node* galleryItemArea MEMBER GalleryItemArea)

 protected:
  void OnNewOrientation(DisplayOrientation orientation, const SafeAreaValues& safe_area) override;
  void OnStart() override;

 private:
  // Both layouts work on the same nodes, so a property changed in one needs its counterpart in the
  // other.
  void LayOutPortrait();
  void LayOutLandscape();

  valmora::FirstSceneController* FirstSceneController = nullptr;
  Node* SettingsButton = nullptr;
  Node* AppInfoButton = nullptr;
  Node* AutoDetectButton = nullptr;
  Node* TextAppName = nullptr;
  Node* TextBnkNameContainer = nullptr;
  // A Label and not a plain Node, because the layouts change its text alignment too.
  Label* TextBnkName = nullptr;
  // The node to be laid out, not the Gallery component; that one is reached through
  // FirstSceneController.
  Node* Gallery = nullptr;
  Node* GalleryItemArea = nullptr;
};

}  // namespace valmora
