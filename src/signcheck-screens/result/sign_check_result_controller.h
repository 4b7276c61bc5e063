// The verdict of a check, with the note, the possible reasons and the ways on.
#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/widgets/label.h"
#include "recognition/screens/result/note_card.h"
#include "signcheck-screens/result/bnk_sign_check_audio_result_controller.h"

namespace valmora {

// Brings together the verdict's headline, the reasons panel, the note card and the voice, and
// offers the ways on from there. The widgets are null until QML binds them and are used without a
// check, so they must be bound before Start runs. Most clicks just load a scene, play an animation
// or toggle the panel; the verdict itself is set through ShowResultScreen.
class SignCheckResultController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* resultText MEMBER ResultText)
  Q_PROPERTY(valmora::Node* resultInfoIcon MEMBER ResultInfoIcon)
  Q_PROPERTY(valmora::Node* resultAttentionIcon MEMBER ResultAttentionIcon)
  Q_PROPERTY(valmora::Label* partialResultDebugText MEMBER PartialResultDebugText)
  Q_PROPERTY(valmora::Node* appNotGarantTextContainer MEMBER AppNotGarantTextContainer)
  Q_PROPERTY(valmora::Node* negResultInfoPanel MEMBER NegResultInfoPanel)
  Q_PROPERTY(valmora::Label* negResultInfoPanelText MEMBER NegResultInfoPanelText)
  Q_PROPERTY(valmora::Label* negResultInfoPanelSize MEMBER NegResultInfoPanelSize)
  Q_PROPERTY(valmora::BnkSignCheckAudioResultController* audioResultController MEMBER voice_)
  Q_PROPERTY(valmora::NoteCard* noteCard MEMBER card_)
  Q_PROPERTY(valmora::Animator* detectSceneAnimator MEMBER DetectSceneAnimator)

 public:
  // Uses up the flag for a return from another screen: if that flag silenced the first call, a
  // second one would speak in audio mode. The score goes into the debug label unchanged.
  void ShowResultScreen(SignCheckVq::SignCheckResult verdict, const QString& score);
  // Goes back into the check, which skips its help.
  void HideResultScreen();

  Q_INVOKABLE void OnRepeatClick() { HideResultScreen(); }
  // Closing does the same as repeating: it leads back into the check.
  Q_INVOKABLE void OnCloseClick() { HideResultScreen(); }
  Q_INVOKABLE void OnAnotherBnkClick();
  Q_INVOKABLE void GoToSignsClick();
  // The names here and in OnMenuHideClick must match states of the bound animator.
  Q_INVOKABLE void OnMenuShowClick() { DetectSceneAnimator->Play("DetectSceneShowMenu"); }
  Q_INVOKABLE void OnMenuHideClick() { DetectSceneAnimator->Play("DetectSceneHideMenu"); }
  // Needs no lookup, as ShowVerdict has already filled in the text.
  Q_INVOKABLE void OnNegResultInfoClick() { NegResultInfoPanel->SetActive(true); }
  Q_INVOKABLE void CloseNegResultInfo() { NegResultInfoPanel->SetActive(false); }
  Q_INVOKABLE void OnRotateButtonClick(valmora::Node* canvas, bool reverse = false) {
    NoteCard::TurnOver(canvas, reverse);
  }
  Q_INVOKABLE void SetWhiteStatusBar();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowVerdict(SignCheckVq::SignCheckResult verdict);

  Label *ResultText = nullptr, *PartialResultDebugText = nullptr;
  Node *ResultInfoIcon = nullptr, *ResultAttentionIcon = nullptr, *AppNotGarantTextContainer = nullptr;
  Node* NegResultInfoPanel = nullptr;
  // ShowVerdict gives both labels the same string, so a change to one belongs in the other too.
  Label *NegResultInfoPanelText = nullptr, *NegResultInfoPanelSize = nullptr;
  BnkSignCheckAudioResultController* voice_ = nullptr;
  NoteCard* card_ = nullptr;
  Animator* DetectSceneAnimator = nullptr;
};

}  // namespace valmora
