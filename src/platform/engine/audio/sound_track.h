// A clip that plays by itself on a source of its own.
#pragma once

#include <memory>

#include "platform/engine/audio/audio.h"
#include "platform/engine/event.h"

namespace valmora {

class SoundTrack {
 public:
  // The engine owns the track. With a loop time the clip repeats for that long.
  static std::weak_ptr<SoundTrack> Play(std::shared_ptr<AudioClip> clip, float volume = 1, float pitch = 1,
                                        Clock::duration loop_time = {}, Clock::duration delay = {});

  explicit SoundTrack(std::shared_ptr<AudioClip> clip) : Source(std::move(clip)) {}

  AudioSource Source;
  // Raised once, in the first frame in which the source no longer plays, whether it finished or was
  // stopped. The track is then removed.
  Event<> OnEnd;

  // For the engine.
  static void UpdateAll();
  static void RemoveAll();

 private:
  void FollowSchedule();

  Clock::time_point start_;
  Clock::duration loop_time_{};
  bool started_ = false;
};

}  // namespace valmora
