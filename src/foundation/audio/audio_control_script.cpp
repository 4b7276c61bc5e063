/*
 * Plays a list of clips as one narration, with a single slider that spans them all in seconds.
 * _currentAudioNum picks the current source; Current gives null when there is none, and the
 * playback calls then do nothing. Update moves on when a clip ends and moves the slider while the
 * pointer is free. While it is held, OnSliderValueChanged turns the slider's seconds back into a
 * clip and an offset.
 */
#include "foundation/audio/audio_control_script.h"

namespace valmora {

void AudioControlScript::Initialize(const QStringList& paths) {
  _sounds = paths;
  _buttonImage->SetDrawing(PauseIcon);
  DisposeAudio();
  float total = 0;
  for (const QString& path : _sounds) {
    auto clip = AudioClip::Load(path);
    if (!clip) return DisposeAudio();
    total += clip->Length();
    _soundArray.push_back(std::make_unique<AudioSource>(std::move(clip)));
  }
  _currentAudioNum = 0;
  _commonDuration = total;
  _slider->SetMaxValue(_commonDuration);
}

void AudioControlScript::PlayPause() {
  if (Current()) Current()->IsPlaying() ? Pause(_currentAudioNum) : Play(_currentAudioNum);
}

void AudioControlScript::Play(std::size_t index) {
  if (!Current()) return;
  _soundArray.at(index)->Play();
  _buttonImage->SetDrawing(PauseIcon);
  IsPlaying = true;
}

void AudioControlScript::Pause(std::size_t index) {
  if (!Current()) return;
  _soundArray.at(index)->Pause();
  _buttonImage->SetDrawing(PlayIcon);
  IsPlaying = false;
}

void AudioControlScript::RePlay() {
  for (const auto& source : _soundArray) source->Stop();
  _currentAudioNum = 0;
  if (Current()) Current()->Play();
}

void AudioControlScript::Dispose() {
  if (_slider) _slider->SetValue(0);
  _currentAudioNum = 0;
}

void AudioControlScript::ReleasePointer() {
  // The seek must come before the pointer is freed, since OnSliderValueChanged returns at once
  // when it is free.
  OnSliderValueChanged();
  _isButtonFree = true;
}

void AudioControlScript::OnSliderValueChanged() {
  if (_isButtonFree || !Current()) return;
  Current()->Stop();
  float start = 0;
  // The last clip takes whatever lies beyond the others. With clips of 2, 3 and 4 seconds, 6.5
  // passes the ends at 2 and 5 and starts the third clip at 1.5.
  for (_currentAudioNum = 0; _currentAudioNum + 1 < _soundArray.size(); ++_currentAudioNum) {
    const float end = start + Current()->Clip().Length();
    if (end + 1e-6 >= _slider->Value()) break;
    start = end;
  }
  Current()->SetTime(_slider->Value() - start);
  if (IsPlaying) Current()->Play();
}

void AudioControlScript::Awake() {
  _slider = qobject_cast<Slider*>(GetNode()->Find("Slider"));
  _buttonImage = qobject_cast<RawImage*>(GetNode()->Find("PlayPause")->Find("Image"));
}

void AudioControlScript::Update() {
  if (!Current()) return;
  // A source that has fallen silent while IsPlaying is set has also reached its end, even if its
  // time does not show it.
  if (Current()->Time() + 1e-5 >= Current()->Clip().Length() || (IsPlaying && !Current()->IsPlaying()))
    NextClip();
  // Current is checked again because NextClip may have changed the index or rebuilt the sources.
  if (!_isButtonFree || !Current() || !Current()->IsPlaying()) return;
  float position = Current()->Time();
  for (std::size_t i = 0; i < _currentAudioNum; ++i) position += _soundArray[i]->Clip().Length();
  _slider->SetValue(position);
}

// A silenced narration no longer counts as playing, or the next text would start by itself, unseen.
void AudioControlScript::OnDisable() {
  for (const auto& source : _soundArray) source->Stop();
  IsPlaying = false;
}

AudioSource* AudioControlScript::Current() const {
  return _currentAudioNum < _soundArray.size() ? _soundArray[_currentAudioNum].get() : nullptr;
}

void AudioControlScript::NextClip() {
  Current()->Stop();
  if (++_currentAudioNum < _soundArray.size()) {
    Current()->SetTime(0);
    return Play(_currentAudioNum);
  }
  IsPlaying = false;
  Dispose();
  Initialize(_sounds);
  // Initialize shows the pause icon, so the play icon has to be set after it.
  _buttonImage->SetDrawing(PlayIcon);
}

}  // namespace valmora
