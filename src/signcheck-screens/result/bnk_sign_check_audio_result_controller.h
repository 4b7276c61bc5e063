// Speaks the verdict, with a button to play it and one to stop.
#pragma once

#include "platform/engine/audio/sound_track.h"
#include "platform/engine/scene/component.h"
#include "signcheck/result/find_result.h"

namespace valmora {

// Takes from QML one clip path for each of three verdicts in two languages, and plays the matching
// one on request. The owner has to set SignCheckResult before it calls OnPlayAudioClick, because
// the initial Null selects no clip. Disabling the component stops the playback.
class BnkSignCheckAudioResultController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* playAudioButton MEMBER PlayAudioButton)
  Q_PROPERTY(valmora::Node* stopAudioButton MEMBER StopAudioButton)
  Q_PROPERTY(QString positiveRus MEMBER PositiveRus)
  Q_PROPERTY(QString negativeRus MEMBER NegativeRus)
  Q_PROPERTY(QString tryAgainRus MEMBER TryAgainRus)
  Q_PROPERTY(QString positiveEng MEMBER PositiveEng)
  Q_PROPERTY(QString negativeEng MEMBER NegativeEng)
  Q_PROPERTY(QString tryAgainEng MEMBER TryAgainEng)

 public:
  Q_INVOKABLE void OnPlayAudioClick();
  Q_INVOKABLE void OnStopAudioClick();

  SignCheckVq::SignCheckResult SignCheckResult = SignCheckVq::SignCheckResult::Null;

 protected:
  void OnDisable() override { OnStopAudioClick(); }

 private:
  // Empty when there is no verdict.
  QString ClipPath() const;
  void ShowButtonFor(bool playing);

  Node *PlayAudioButton = nullptr, *StopAudioButton = nullptr;
  QString PositiveRus, NegativeRus, TryAgainRus, PositiveEng, NegativeEng, TryAgainEng;
  // Weak, so that it does not prolong the track's life; once the track is gone, a stop only resets
  // the buttons.
  std::weak_ptr<SoundTrack> currentSoundTrack;
};

}  // namespace valmora
