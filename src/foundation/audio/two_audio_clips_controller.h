// Plays two clips, one after the other: an announcement and a name.
#pragma once

#include <QObject>

#include "platform/engine/audio/sound_track.h"

namespace valmora {

class TwoAudioClipsController : public QObject {
 public:
  void Init(std::shared_ptr<AudioClip> first, std::shared_ptr<AudioClip> second);

  // Nothing happens while either clip is missing.
  void PlayAudio();
  void StopAudio();
  // Stops without telling anyone.
  void DestroyAudio();

  bool IsPlay = false;
  // At the end of the second clip and at StopAudio, so a stop during the second clip raises it twice.
  Event<> OnAudioEnds;

 private:
  void Play(const std::shared_ptr<AudioClip>& clip, void (TwoAudioClipsController::*on_end)());
  void OnFirstEnds();
  void OnSecondEnds();

  std::shared_ptr<AudioClip> Audio1, Audio2;
  std::weak_ptr<SoundTrack> track_;
};

}  // namespace valmora
