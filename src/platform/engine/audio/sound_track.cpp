/*
 * Owns the running tracks in one list: Play adds a track, and each update starts or stops it by
 * the clock and drops it once its source is silent.
 */
#include "platform/engine/audio/sound_track.h"

namespace valmora {
namespace {

std::vector<std::shared_ptr<SoundTrack>> tracks;

}  // namespace

std::weak_ptr<SoundTrack> SoundTrack::Play(std::shared_ptr<AudioClip> clip, float volume, float pitch,
                                           Clock::duration loop_time, Clock::duration delay) {
  const auto track = tracks.emplace_back(std::make_shared<SoundTrack>(std::move(clip)));
  track->Source.SetVolume(volume);
  track->Source.SetPitch(pitch);
  track->Source.SetLooping(loop_time > 0s);
  track->start_ = Clock::Now() + delay;
  track->loop_time_ = loop_time;
  // Without a delay the sound starts now, not at the next update.
  track->FollowSchedule();
  return track;
}

void SoundTrack::UpdateAll() {
  // A copy, because a listener may start the next track.
  for (const auto& track : std::vector(tracks)) {
    track->FollowSchedule();
    if (!track->started_ || track->Source.IsPlaying()) continue;
    // Removed before the listeners run; the copied list keeps the track alive meanwhile.
    std::erase(tracks, track);
    track->OnEnd.Raise();
  }
}

void SoundTrack::RemoveAll() { tracks.clear(); }

void SoundTrack::FollowSchedule() {
  if (Clock::Now() < start_) return;
  if (!std::exchange(started_, true)) Source.Play();
  // Counted from the delayed start: delay 1 s and loop time 5 s stop it 6 s after Play.
  if (loop_time_ > 0s && Since(start_) >= loop_time_) Source.Stop();
}

}  // namespace valmora
