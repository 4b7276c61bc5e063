// The licence agreement: accept or leave at the first run, read only when opened from the information screen.
#pragma once

#include "shell/common/screen_controller.h"
#include "shell/links/open_link_warning_controller.h"

namespace valmora {

// OnStart fixes the mode before any click is handled, and OnCloseClick depends on it. The node
// pointers come from QML and are used without a null test, so the scene must set each of them.
class LicenseAgreementSceneController : public ScreenController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* canvasAll MEMBER CanvasAll)
  Q_PROPERTY(valmora::Node* canvasContent MEMBER CanvasContent)
  Q_PROPERTY(valmora::Node* canvasBottom MEMBER CanvasBottom)
  Q_PROPERTY(valmora::Node* closeButton MEMBER CloseButton)
  Q_PROPERTY(valmora::Node* acceptButton MEMBER AcceptButton)
  Q_PROPERTY(valmora::Node* notAcceptButton MEMBER NotAcceptButton)
  Q_PROPERTY(valmora::Node* centerBorder MEMBER CenterBorder)
  Q_PROPERTY(valmora::OpenLinkWarningController* openLinkWarningController MEMBER OpenLinkWarningController)

 public:
  // Static, so that the boot code can choose the first scene without creating this screen.
  static bool IsAccepted();

  Q_INVOKABLE void OnAcceptClick();
  Q_INVOKABLE void OnNotAcceptClick();
  // Also the answer to the back key: at the first run it counts as a refusal.
  Q_INVOKABLE void OnCloseClick();
  Q_INVOKABLE void OnPointerClick(const QString& link_id);
  void OnBackClick() override { OnCloseClick(); }

 protected:
  void OnStart() override;

 private:
  void ActivateAcceptAndNotAcceptButtons();
  static void ShowAppHelpScreens();

  // True for the reading mode; set once in OnStart.
  bool isLoadFromAppInfo = false;
  Node* CanvasAll = nullptr;
  Node* CanvasContent = nullptr;
  Node* CanvasBottom = nullptr;
  Node* CloseButton = nullptr;
  Node* AcceptButton = nullptr;
  Node* NotAcceptButton = nullptr;
  Node* CenterBorder = nullptr;
  // The qualified type is needed because the member has the same name as its class.
  valmora::OpenLinkWarningController* OpenLinkWarningController = nullptr;
};

}  // namespace valmora
