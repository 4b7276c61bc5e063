// The recognition result: the note from both sides, its name, spoken in audio mode, and the ways on.
#pragma once

#include "foundation/audio/two_audio_clips_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/input/gestures.h"
#include "platform/engine/widgets/label.h"
#include "recognition/screens/result/detect_result_scene_imposer.h"
#include "recognition/screens/result/note_card.h"

namespace valmora {

namespace SignCheckEnabled {
// Whether the camera can check this note's features. The side does not matter.
bool IsSignCheckEnabled(const Banknote& note, const QString& side);
}  // namespace SignCheckEnabled

class DetectResultSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::NoteCard* noteCard MEMBER card_)
  Q_PROPERTY(valmora::Label* bnkNameText MEMBER BnkNameText)
  Q_PROPERTY(valmora::Node* playAudioButton MEMBER PlayAudioButton)
  Q_PROPERTY(valmora::Node* stopAudioButton MEMBER StopAudioButton)
  Q_PROPERTY(valmora::DetectResultSceneImposer* detectResultSceneImposer MEMBER imposer_)
  Q_PROPERTY(valmora::Animator* detectSceneAnimator MEMBER DetectSceneAnimator)
  Q_PROPERTY(QString nominalFoundAudioRus MEMBER NominalFoundAudioRus)
  Q_PROPERTY(QString nominalFoundAudioEng MEMBER NominalFoundAudioEng)
  Q_PROPERTY(valmora::Node* rotateButton MEMBER RotateButton)
  Q_PROPERTY(valmora::Node* nominalAndModificationFoundText MEMBER NominalAndModificationFoundText)
  Q_PROPERTY(valmora::Node* audio MEMBER Audio)
  Q_PROPERTY(valmora::Node* goToSignsButtonContainer MEMBER GoToSignsButtonContainer)

 public:
  // Set by the recognition screen, and cleared once a note with a narration is shown.
  static inline bool IsShouldPlayAudioOnOpen = false;

  // False, showing nothing, when a text names no value, year or side.
  bool InitBanknote(const QString& nominal, const QString& modification, const QString& side);
  void InitBanknote(const Banknote& note);

  Q_INVOKABLE void OnPlayAudioClick();
  Q_INVOKABLE void OnStopAudioClick();
  Q_INVOKABLE void OnRotateButtonClick(valmora::Node* objectToAnim, bool reverse = false);
  Q_INVOKABLE void OnBanknoteImagePointerDown();
  void OnSwipeRight(const SwipeInfo& swipe);
  void OnSwipeLeft(const SwipeInfo& swipe);
  Q_INVOKABLE void OnBanknoteSignsClick();
  Q_INVOKABLE void OnCheckSignClick();
  Q_INVOKABLE void OnAnotherBanknoteClick();
  Q_INVOKABLE void OnMenuShowClick() { DetectSceneAnimator->Play("DetectSceneShowMenu"); }
  Q_INVOKABLE void OnMenuHideClick() { DetectSceneAnimator->Play("DetectSceneHideMenu"); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { player_.DestroyAudio(); }

 private:
  void TakeReducedForm();
  void InitNarration(const QString& name_clip);
  void OnSoundEnds() { ShowAudioButton(false); }
  void ShowAudioButton(bool playing);
  bool BeganOnTheNote(const SwipeInfo& swipe) const;

  NoteCard* card_ = nullptr;
  Label* BnkNameText = nullptr;
  Node *PlayAudioButton = nullptr, *StopAudioButton = nullptr, *Audio = nullptr;
  Node *RotateButton = nullptr, *NominalAndModificationFoundText = nullptr,
       *GoToSignsButtonContainer = nullptr;
  DetectResultSceneImposer* imposer_ = nullptr;
  Animator* DetectSceneAnimator = nullptr;
  QString NominalFoundAudioRus, NominalFoundAudioEng;

  TwoAudioClipsController player_;
  Banknote currentBanknote;
  std::optional<QPointF> _startTouchOnBanknoteImage;
};

// Fills the result screen with a fixed note.
class DetectSceneResultDemoController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::DetectResultSceneController* detectResultSceneController MEMBER screen_)

 protected:
  void Start() override { screen_->InitBanknote({Nominal::Bnk5000, Modification::Year2010, Side::Front}); }

 private:
  DetectResultSceneController* screen_ = nullptr;
};

}  // namespace valmora
