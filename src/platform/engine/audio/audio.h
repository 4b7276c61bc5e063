// Sound clips and the sources that play them. Main thread only.
#pragma once

#include <QString>
#include <memory>

#include "platform/engine/clock.h"

namespace valmora {

class AudioClip {
 public:
  // The packaged clip "<path>.ogg"; null, with a log line, when it is missing or does not decode.
  static std::shared_ptr<AudioClip> Load(const QString& path);

  AudioClip(QString path, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const QString& Path() const { return path_; }
  float Length() const { return length_; }  // Seconds.

 private:
  friend class AudioSource;

  // Decodes at first use, so that a screen does not wait for clips that nobody plays.
  unsigned Buffer();

  QString path_;
  float length_;
  unsigned buffer_ = 0;
};

// Each start from the beginning is logged as "Audio: <path>".
class AudioSource {
 public:
  explicit AudioSource(std::shared_ptr<AudioClip> clip);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const AudioClip& Clip() const { return *clip_; }

  // Plays from the present position. Pausing keeps it; stopping and the clip's end set it to 0.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  // The position, in seconds.
  float Time() const;
  void SetTime(float seconds);

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLooping(bool looping);

 private:
  std::shared_ptr<AudioClip> clip_;
  unsigned source_ = 0;
  float resting_time_ = 0;
};

// The sound device, opened at the first sound. Without one, clips still run their time in silence.
// For the engine.
class AudioOutput {
 public:
  // A stepped output plays nothing aloud, and its sources move only with Advance.
  explicit AudioOutput(bool stepped);
  ~AudioOutput();

  void Advance(Clock::duration elapsed);
  void SetPaused(bool paused);
};

}  // namespace valmora
