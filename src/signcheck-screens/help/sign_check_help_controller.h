// The check's help: two steps before the first photo and two after it.
#pragma once

#include <optional>

#include "foundation/model/banknote.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"

namespace valmora {

namespace SignCheckHelpStep1Imposer {

// False, moving nothing, unless the note can be checked.
bool SetStep1RectTransformByBnk(Node& frame, Node& controls, const std::optional<Banknote>& note);
void SetStep1RectTransform(Node& frame, Node& controls, double top, double bottom, double x);

}  // namespace SignCheckHelpStep1Imposer

class SignCheckHelpController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* appHelpsContent MEMBER AppHelpsContent)
  Q_PROPERTY(valmora::Node* appHelpsStep1 MEMBER AppHelpsStep1)
  Q_PROPERTY(valmora::Node* appHelpsStep24 MEMBER AppHelpsStep24)
  Q_PROPERTY(valmora::Node* appHelpsStep3 MEMBER AppHelpsStep3)
  Q_PROPERTY(valmora::Node* appHelpsStep1SquareBg MEMBER AppHelpsStep1SquareBg)
  Q_PROPERTY(valmora::Node* appHelpsStep1UI MEMBER AppHelpsStep1UI)
  Q_PROPERTY(valmora::Node* appHelpsStep2NextButton MEMBER AppHelpsStep2NextButton)
  Q_PROPERTY(valmora::Node* appHelpsStep4NextButtons MEMBER AppHelpsStep4NextButtons)
  Q_PROPERTY(valmora::Node* prevButton MEMBER PrevButton)
  Q_PROPERTY(valmora::Label* stepText MEMBER StepText)
  // The table under the six note pictures, which the template shows and hides with it.
  Q_PROPERTY(valmora::Node* appHelpsTableBg MEMBER AppHelpsTableBg)

 public:
  // Ask once a screen: it uses up the flag that a repeated check sets.
  static bool IsNeedShowHelpScreen();

  void StartShowHelpScreen(const Banknote& note);
  void ContinueShowHelpScreen() { ShowStep(3); }
  void CloseHelps();
  bool IsActive() const { return AppHelpsContent->IsActive(); }

  Q_INVOKABLE void OnNextClick();
  Q_INVOKABLE void OnBackClick();
  Q_INVOKABLE void OnCloseClick() { CloseHelps(); }
  Q_INVOKABLE void OnNotShowNextButtonClick();

  bool IsShowHelp = false;  // Also while the overlay waits, hidden, for the first photo.
  int CurrentHelp = -1;

 private:
  void ShowStep(int step);
  void HideOverlay();

  Node *AppHelpsContent = nullptr, *AppHelpsTableBg = nullptr;
  Node *AppHelpsStep1 = nullptr, *AppHelpsStep24 = nullptr, *AppHelpsStep3 = nullptr;
  Node *AppHelpsStep1SquareBg = nullptr, *AppHelpsStep1UI = nullptr;
  Node *AppHelpsStep2NextButton = nullptr, *AppHelpsStep4NextButtons = nullptr, *PrevButton = nullptr;
  Label* StepText = nullptr;
  std::optional<Banknote> CurrentBanknote;
};

}  // namespace valmora
