// The information screen, the hub of all that is not a banknote, and the about screen.
#pragma once

#include "foundation/settings/app_settings.h"
#include "platform/engine/widgets/label.h"
#include "shell/common/screen_controller.h"
#include "shell/links/open_link_warning_controller.h"

namespace valmora {

class AppInfoSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool showsTests READ ShowsTests CONSTANT)

 public:
  static bool ShowsTests() { return AppSettings::Debug(); }

  Q_INVOKABLE void OnInstructionClick();
  Q_INVOKABLE void OnSignCheckRecomendationClick();
  Q_INVOKABLE void OnLicenseAgreementClick();
  Q_INVOKABLE void OnAboutAppClick();
  Q_INVOKABLE void OnNewsClick();
  Q_INVOKABLE void OnTestClick();
  Q_INVOKABLE void OnTest2Click();
  Q_INVOKABLE void OnErrorClick() {}

 protected:
  void Start() override;
};

// Templates know it as AboutAppSceneController, since the scene's own template has this name.
class AboutAppScene : public ScreenController {
  Q_OBJECT
  QML_NAMED_ELEMENT(AboutAppSceneController)
  Q_PROPERTY(valmora::Label* aboutAppText MEMBER AboutAppText)
  Q_PROPERTY(valmora::OpenLinkWarningController* openLinkWarningController MEMBER OpenLinkWarningController)

 public:
  void OnBackClick() override;
  Q_INVOKABLE void OnPointerClick(const QString& link_id);

 protected:
  void OnStart() override;

 private:
  Label* AboutAppText = nullptr;
  valmora::OpenLinkWarningController* OpenLinkWarningController = nullptr;
};

// Keeps the scrolling content as high as its two blocks and their margins.
class AboutAppContentScaler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* appName MEMBER AppName)
  Q_PROPERTY(valmora::Node* description MEMBER Description)
  Q_PROPERTY(valmora::Node* content MEMBER Content)

 protected:
  void Update() override;

 private:
  Node* AppName = nullptr;
  Node* Description = nullptr;
  Node* Content = nullptr;
};

}  // namespace valmora
