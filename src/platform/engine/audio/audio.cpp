/*
 * Plays packaged Ogg clips through OpenAL, decoding them with libsndfile. The first source opens
 * the device, and a clip fills its buffer when it is first played. Where no real device is used, a
 * loopback device stands in, and Advance renders the elapsed time from it, so that positions move
 * and clips end as usual. All sources and clips share the one `output`, whose null context tells
 * them that OpenAL has been closed.
 */
#include "platform/engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.hh>

#include <vector>

#include "platform/base/folders.h"
#include "platform/base/log.h"
#include "platform/engine/audio/sound_track.h"

namespace valmora {
namespace {

constexpr int kSilentRate = 16000;

struct Output {
  bool stepped = false;
  bool silent = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

Output output;

// A loopback device mixes only when asked to, so the engine's clock drives it.
void Open() {
  if (output.device) return;
  if (!output.stepped) output.device = alcOpenDevice(nullptr);
  // True for a stepped output as well as for a device that failed to open.
  output.silent = !output.device;
  if (output.silent) {
    if (!output.stepped) Log::Warning("There is no sound device; clips play in silence");
    output.device = alcLoopbackOpenDeviceSOFT(nullptr);
  }
  // A loopback context has to be told its format. It must match the buffer in Advance: one 16-bit
  // sample per frame.
  constexpr ALCint kSilentFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_FREQUENCY,
                                      kSilentRate,
                                      0};
  output.context = alcCreateContext(output.device, output.silent ? kSilentFormat : nullptr);
  alcMakeContextCurrent(output.context);
}

SndfileHandle OpenFile(const QString& path) { return {Folders::Packaged() / (path + ".ogg").toStdString()}; }

}  // namespace

// Reads only the length and the format. More than two channels are refused because Buffer knows
// just mono and stereo.
std::shared_ptr<AudioClip> AudioClip::Load(const QString& path) {
  const SndfileHandle file = OpenFile(path);
  // A file that is cut short has no known length.
  if (file.error() || file.frames() <= 0 || file.frames() == SF_COUNT_MAX || file.channels() > 2) {
    Log::Warning("Cannot read the clip " + path.toStdString());
    return nullptr;
  }
  return std::make_shared<AudioClip>(
      path, static_cast<float>(file.frames()) / static_cast<float>(file.samplerate()));
}

AudioClip::AudioClip(QString path, float length) : path_(std::move(path)), length_(length) {}

AudioClip::~AudioClip() {
  // A clip may outlive the output; its buffer is then gone with the device.
  if (buffer_ && output.context) alDeleteBuffers(1, &buffer_);
}

unsigned AudioClip::Buffer() {
  if (buffer_) return buffer_;
  SndfileHandle file = OpenFile(path_);
  std::vector<float> samples(file.frames() * file.channels());
  // Keeps only the samples that were really decoded, so a short read leaves no silent tail.
  samples.resize(file.read(samples.data(), std::ssize(samples)));
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, file.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), file.samplerate());
  return buffer_;
}

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {
  // Generating a source needs a current context, so this comes first.
  Open();
  alGenSources(1, &source_);
}

AudioSource::~AudioSource() {
  // Runs before clip_ is released: OpenAL does not delete a buffer that a source still uses.
  if (output.context) alDeleteSources(1, &source_);
}

void AudioSource::Play() {
  if (IsPlaying()) return;
  // Takes the kept position and clears it, so that Time gives 0 once the clip has ended by itself.
  const float start = std::exchange(resting_time_, 0);
  // Resting at the very end counts as played out; the next call starts from 0.
  if (start >= clip_->Length()) return;
  if (start == 0) Log::Info("Audio: " + clip_->Path().toStdString());
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer()));
  alSourcef(source_, AL_SEC_OFFSET, start);
  alSourcePlay(source_);
}

// Rewinds the source and keeps the position here, because Play sets the buffer again, which OpenAL
// refuses on a paused source. The time is read first, since Stop clears it.
void AudioSource::Pause() {
  const float time = Time();
  Stop();
  resting_time_ = time;
}

void AudioSource::Stop() {
  alSourceRewind(source_);
  resting_time_ = 0;
}

bool AudioSource::IsPlaying() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float AudioSource::Time() const {
  float time = resting_time_;
  if (IsPlaying()) alGetSourcef(source_, AL_SEC_OFFSET, &time);
  return time;
}

void AudioSource::SetTime(float seconds) {
  const bool was_playing = IsPlaying();
  if (was_playing && seconds < clip_->Length()) {
    alSourcef(source_, AL_SEC_OFFSET, std::max(seconds, 0.0F));
    return;
  }
  // Reached when the source is idle or the target lies at or past the end. For a 3-second clip, 5
  // rests at 3.
  Stop();
  resting_time_ = std::clamp(seconds, 0.0F, clip_->Length());
}

void AudioSource::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }
void AudioSource::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }
void AudioSource::SetLooping(bool looping) { alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }

// Replaces the whole state, so it has to run before the first source opens a device.
AudioOutput::AudioOutput(bool stepped) { output = {.stepped = stepped}; }

AudioOutput::~AudioOutput() {
  // Tracks own sources, which can be deleted only while the context exists.
  SoundTrack::RemoveAll();
  if (!output.device) return;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output.context);
  alcCloseDevice(output.device);
  output = {};
}

void AudioOutput::Advance(Clock::duration elapsed) {
  if (output.silent) {
    // 20 ms at 16,000 samples a second make 320 samples. Rendering them is what moves the sources.
    std::vector<ALshort> unheard(elapsed * kSilentRate / 1s);
    if (!unheard.empty())
      alcRenderSamplesSOFT(output.device, unheard.data(), static_cast<ALCsizei>(unheard.size()));
  }
  // After rendering, so that a clip that ended in this step is noticed at once.
  SoundTrack::UpdateAll();
}

void AudioOutput::SetPaused(bool paused) {
  // A silent device needs no pause: it stands still unless Advance renders.
  if (output.device && !output.silent) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output.device);
}

}  // namespace valmora
