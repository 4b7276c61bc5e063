// The narration player: a sequence of clips with a play/pause button and a seek slider.
#pragma once

#include <QStringList>

#include "platform/engine/audio/audio.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/controls.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

// Its node holds a slider named "Slider", whose value is seconds, and "PlayPause" with a raw image "Image".
// Hiding the node silences it.
class AudioControlScript : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString playIcon MEMBER PlayIcon)
  Q_PROPERTY(QString pauseIcon MEMBER PauseIcon)

 public:
  // A path that names no clip leaves the narration empty.
  void Initialize(const QStringList& paths);

  Q_INVOKABLE void PlayPause();
  void Play(std::size_t index);
  void Pause(std::size_t index);
  // From the first clip.
  void RePlay();
  // Rewinds.
  void Dispose();
  void DisposeAudio() { _soundArray.clear(); }

  Q_INVOKABLE void LockPointer() { _isButtonFree = false; }
  Q_INVOKABLE void ReleasePointer();
  Q_INVOKABLE void OnSliderValueChanged();

  bool IsPlaying = false;

 protected:
  void Awake() override;
  void Start() override { _slider->SetValue(0); }
  void Update() override;
  void OnDisable() override;

 private:
  AudioSource* Current() const;
  void NextClip();

  QString PlayIcon = "Image/Icon/play";
  QString PauseIcon = "Image/Icon/pause";
  QStringList _sounds;
  std::vector<std::unique_ptr<AudioSource>> _soundArray;
  std::size_t _currentAudioNum = 0;
  float _commonDuration = 0;
  Slider* _slider = nullptr;
  RawImage* _buttonImage = nullptr;
  bool _isButtonFree = true;
};

}  // namespace valmora
