// Lays out the recognition result.
#pragma once

#include "foundation/layout/imposer.h"
#include "foundation/navigation/menu_panel.h"

namespace valmora {

// Holds the result screen's widgets and the two facts about the note that change their layout.
// DetectResultSceneController sets those facts; this class does not look at the note itself.
class DetectResultSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::MenuPanel* menuPanel MEMBER menu_)
  Q_PROPERTY(valmora::Node* nominalAndModificationFoundText MEMBER NominalAndModificationFoundText)
  Q_PROPERTY(valmora::Node* resultTopPanel MEMBER ResultTopPanel)
  Q_PROPERTY(valmora::Node* resultTopPanelElements MEMBER ResultTopPanelElements)
  Q_PROPERTY(valmora::Node* canvasTouchPanel MEMBER CanvasTouchPanel)
  Q_PROPERTY(valmora::Node* rezInfoContainer MEMBER RezInfoContainer)
  Q_PROPERTY(valmora::Node* rezAppNotGarantTextVertical MEMBER RezAppNotGarantTextVertical)
  Q_PROPERTY(valmora::Node* rezAppNotGarantTextHorisontal MEMBER RezAppNotGarantTextHorisontal)
  Q_PROPERTY(valmora::Node* buttonsContainer MEMBER ButtonsContainer)
  Q_PROPERTY(valmora::Node* goToSignsButtonContainer MEMBER GoToSignsButtonContainer)
  Q_PROPERTY(valmora::Node* returnButtonContainer MEMBER ReturnButtonContainer)
  Q_PROPERTY(valmora::Node* checkSignButton MEMBER CheckSignButton)
  Q_PROPERTY(valmora::Node* bnkNameText MEMBER BnkNameText)

 public:
  // Each lays the screen out again.
  void SetIsCheckSignEnabled(bool enabled);
  // Affects the placing of the buttons alone. Hiding the widgets that the reduced form lacks is
  // left to the caller, as in TakeReducedForm.
  void SetIs100Rub2226(bool reduced);

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override;

 private:
  // Called from OnNewOrientation, so a changed flag shows only after a new layout.
  void PlaceButtons();

  // These pointers are bound from QML and not owned. The layout uses them untested, so they must
  // be set before it first runs.
  MenuPanel* menu_ = nullptr;
  Node *ResultTopPanel = nullptr, *ResultTopPanelElements = nullptr, *BnkNameText = nullptr;
  Node *CanvasTouchPanel = nullptr, *RezInfoContainer = nullptr, *NominalAndModificationFoundText = nullptr;
  Node *RezAppNotGarantTextVertical = nullptr, *RezAppNotGarantTextHorisontal = nullptr;
  Node *ButtonsContainer = nullptr, *CheckSignButton = nullptr;
  Node *GoToSignsButtonContainer = nullptr, *ReturnButtonContainer = nullptr;
  // False at first, which keeps the check button hidden until a checkable note is shown.
  bool _isCheckSignEnabled = false;
  // Outranks _isCheckSignEnabled when the buttons are placed.
  bool _is100Rub2226 = false;
};

}  // namespace valmora
