// Lays out the verdict screen.
#pragma once

#include "foundation/layout/imposer.h"
#include "foundation/navigation/menu_panel.h"

namespace valmora {

// Holds the nodes of the verdict screen and places them for portrait or landscape. The scene hands
// the nodes over through the properties, which read and write the private members directly, and
// the layout work enters through the two overridden hooks of the base class. The properties name
// no NOTIFY signal, so a QML binding to one is not told when it changes.
class SignCheckResultSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::MenuPanel* menuPanel MEMBER menu_)
  Q_PROPERTY(valmora::Node* appNotGarantText MEMBER AppNotGarantText)
  Q_PROPERTY(valmora::Node* resultTopPanel MEMBER ResultTopPanel)
  Q_PROPERTY(valmora::Node* resultTopPanelElements MEMBER ResultTopPanelElements)
  Q_PROPERTY(valmora::Node* canvasTouchPanel MEMBER CanvasTouchPanel)
  Q_PROPERTY(valmora::Node* buttonsContainer MEMBER ButtonsContainer)
  Q_PROPERTY(valmora::Node* goToSignsButtonContainer MEMBER GoToSignsButtonContainer)
  Q_PROPERTY(valmora::Node* returnButtonContainer MEMBER ReturnButtonContainer)
  Q_PROPERTY(valmora::Node* debugPanel MEMBER DebugPanel)
  Q_PROPERTY(valmora::Node* signCheckResult MEMBER SignCheckResult)
  Q_PROPERTY(valmora::Node* audioButtons MEMBER AudioButtons)
  Q_PROPERTY(valmora::Node* negResultInfoPanelPadding MEMBER NegResultInfoPanelPadding)

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override;

 private:
  void LayOutPortrait();
  void LayOutLandscape();

  // Null until the scene assigns the matching property, as are the nodes below. The class declares
  // no destructor that would free them.
  MenuPanel* menu_ = nullptr;
  Node *ResultTopPanel = nullptr, *ResultTopPanelElements = nullptr, *AudioButtons = nullptr;
  Node *CanvasTouchPanel = nullptr, *AppNotGarantText = nullptr, *SignCheckResult = nullptr;
  Node *ButtonsContainer = nullptr, *GoToSignsButtonContainer = nullptr, *ReturnButtonContainer = nullptr;
  Node *DebugPanel = nullptr, *NegResultInfoPanelPadding = nullptr;
};

}  // namespace valmora
