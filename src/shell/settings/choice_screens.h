// The screens below the settings: language, orientation and support. Each goes back to the settings.
#pragma once

#include "foundation/settings/app_settings.h"
#include "shell/common/screen_controller.h"

namespace valmora {

class SettingsSubscreen : public ScreenController {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void OnBackClick() override;
};

// Each choice is a row with a raw image named "Icon".
class LanguageSetting : public SettingsSubscreen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* autoLang MEMBER AutoLang)
  Q_PROPERTY(valmora::Node* rusLang MEMBER RusLang)
  Q_PROPERTY(valmora::Node* engLang MEMBER EngLang)

 public:
  Q_INVOKABLE void OnAutoLangPressed() { SetLanguage(Language::Auto); }
  Q_INVOKABLE void OnRusLangPressed() { SetLanguage(Language::Rus); }
  Q_INVOKABLE void OnEngLangPressed() { SetLanguage(Language::Eng); }

 protected:
  void OnStart() override { InitIcons(); }

 private:
  void InitIcons();
  void SetLanguage(Language language);

  Node* AutoLang = nullptr;
  Node* RusLang = nullptr;
  Node* EngLang = nullptr;
};

// The next screen to start applies the chosen mode.
class AutoRotateSettings : public SettingsSubscreen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* autoRotate MEMBER AutoRotate)
  Q_PROPERTY(valmora::Node* portrait MEMBER Portrait)
  Q_PROPERTY(valmora::Node* landscape MEMBER Landscape)

 public:
  Q_INVOKABLE void OnAutoPressed() { SetAutoRotateMode(AutoRotateMode::Auto); }
  Q_INVOKABLE void OnPortraitPressed() { SetAutoRotateMode(AutoRotateMode::Portrait); }
  Q_INVOKABLE void OnLandscapePressed() { SetAutoRotateMode(AutoRotateMode::Landscape); }

 protected:
  void OnStart() override { InitIcons(); }

 private:
  void InitIcons();
  void SetAutoRotateMode(AutoRotateMode mode);

  Node* AutoRotate = nullptr;
  Node* Portrait = nullptr;
  Node* Landscape = nullptr;
};

// Templates know it as SupportSceneController, since the scene's own template has this name.
class SupportScene : public SettingsSubscreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(SupportSceneController)
};

}  // namespace valmora
