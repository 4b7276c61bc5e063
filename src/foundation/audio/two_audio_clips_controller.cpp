/*
 * Chains two sound tracks through their end events: the end of the first starts the second, and
 * the end of that raises OnAudioEnds. Only a weak pointer to the current track is held here.
 */
#include "foundation/audio/two_audio_clips_controller.h"

namespace valmora {

void TwoAudioClipsController::Init(std::shared_ptr<AudioClip> first, std::shared_ptr<AudioClip> second) {
  Audio1 = std::move(first);
  Audio2 = std::move(second);
}

void TwoAudioClipsController::PlayAudio() {
  if (!Audio1 || !Audio2) return;
  IsPlay = true;
  Play(Audio1, &TwoAudioClipsController::OnFirstEnds);
}

void TwoAudioClipsController::StopAudio() {
  DestroyAudio();
  OnAudioEnds.Raise();
}

void TwoAudioClipsController::DestroyAudio() {
  // Cleared before the source is stopped, so that an end event caused by the stop does not make
  // OnFirstEnds start the second clip.
  IsPlay = false;
  if (const auto track = std::exchange(track_, {}).lock()) track->Source.Stop();
}

void TwoAudioClipsController::Play(const std::shared_ptr<AudioClip>& clip,
                                   void (TwoAudioClipsController::*on_end)()) {
  track_ = SoundTrack::Play(clip);
  track_.lock()->OnEnd.Subscribe(this, on_end);
}

void TwoAudioClipsController::OnFirstEnds() {
  if (IsPlay) Play(Audio2, &TwoAudioClipsController::OnSecondEnds);
}

void TwoAudioClipsController::OnSecondEnds() {
  IsPlay = false;
  track_.reset();
  OnAudioEnds.Raise();
}

}  // namespace valmora
