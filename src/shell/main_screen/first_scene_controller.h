// The main screen: the carousel of notes, its caption, and the ways to settings, information and the camera.
#pragma once

#include "foundation/navigation/auto_detect_load_controller.h"
#include "platform/engine/device/screen.h"
#include "shell/main_screen/gallery.h"

namespace valmora {

class FirstSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Gallery* gallery MEMBER Gallery)
  Q_PROPERTY(valmora::Label* currentBnkText MEMBER CurrentBnkText)
  Q_PROPERTY(valmora::AutoDetectLoadController* autoDetectLoadController MEMBER AutoDetectLoadController)

 public:
  void UpdateGallery(ScreenOrientation orientation);
  // Brings the note chosen last to the front; later in the visit, settles on the nearest note.
  void InitGalleryCurrentItem();
  void OnChangedCurrentBnk(const GoToSignsSceneFromBanknotes* note);

  Q_INVOKABLE void OnSettingsClick();
  Q_INVOKABLE void OnAppInfoClick();
  Q_INVOKABLE void OnAutoDetectClick();

  valmora::Gallery* Gallery = nullptr;
  Label* CurrentBnkText = nullptr;
  valmora::AutoDetectLoadController* AutoDetectLoadController = nullptr;

 protected:
  void Start() override;
};

}  // namespace valmora
