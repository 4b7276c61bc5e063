// The main settings screen. Every change is stored at once.
#pragma once

#include "platform/engine/widgets/controls.h"
#include "platform/engine/widgets/label.h"
#include "shell/common/screen_controller.h"

namespace valmora {

class Settings : public ScreenController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Toggle* helpsToggle MEMBER HelpsToggle)
  Q_PROPERTY(valmora::Toggle* audioToggle MEMBER AudioToggle)
  Q_PROPERTY(valmora::Toggle* nightModeToggle MEMBER NightModeToggle)
  Q_PROPERTY(valmora::Toggle* debugToggle MEMBER DebugToggle)
  Q_PROPERTY(valmora::Label* currentLangString MEMBER CurrentLangString)
  Q_PROPERTY(valmora::Label* currentAutoRotateString MEMBER CurrentAutoRotateString)
  Q_PROPERTY(valmora::Node* notificationSettingsWarning MEMBER NotificationSettingsWarning)

 public:
  Q_INVOKABLE void OnLanguageClick();
  Q_INVOKABLE void OnAutoRotateClick();
  Q_INVOKABLE void OnSupportClick();
  Q_INVOKABLE void OnNotificationSettingsClick() { ShowNotificationSettingsWarning(); }
  Q_INVOKABLE void OpenNotificationSettingsClick();
  Q_INVOKABLE void CloseNotificationSettingsWarning() { NotificationSettingsWarning->SetActive(false); }
  Q_INVOKABLE void GoBack();
  void OnBackClick() override { GoBack(); }

 protected:
  void OnStart() override;

 private:
  void ShowNotificationSettingsWarning() { NotificationSettingsWarning->SetActive(true); }
  // Shows the stored value first, so that opening the screen stores nothing. The toggle may be absent.
  void Attach(Toggle* toggle, bool stored, void (*changed)(bool on));

  Toggle* HelpsToggle = nullptr;
  Toggle* AudioToggle = nullptr;
  Toggle* NightModeToggle = nullptr;
  Toggle* DebugToggle = nullptr;
  Label* CurrentLangString = nullptr;
  Label* CurrentAutoRotateString = nullptr;
  Node* NotificationSettingsWarning = nullptr;
};

// For a button that opens the settings.
class GoToSettingsScene : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void GoToSettingsSceneOnClick();
};

}  // namespace valmora
