// The host's voice: Speech Dispatcher, or packaged clips where there is no speech service.
#pragma once

#include <libspeechd.h>

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/engine/audio/audio.h"

namespace valmora {

// Only a thread of its own talks to the service, so a service that hangs never holds the caller. Words that
// the service has not taken within a second are spoken by the packaged clip, and clips go on speaking until
// the service answers again.
class Speech {
 public:
  // Begins to connect, starting the service if it may. A service that cannot be reached or does not answer is
  // logged once.
  Speech();
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // Returns at once, and interrupts what is being said. `clip` names the packaged clip below
  // "Audio/<language>/Reader/".
  void Say(const QString& text, const QString& clip, bool russian);
  // Once a frame: the clip speaks for words that the service has not taken in time.
  void Update();

 private:
  enum class Service { Unknown, Ready, Absent };
  struct Words {
    std::string text;
    bool russian = false;
    std::uint64_t number = 0;
  };
  struct Waiting {
    QString clip;
    bool russian = false;
    std::uint64_t number = 0;
    std::chrono::steady_clock::time_point until;
  };

  // The worker's part.
  void Serve(const std::stop_token& stop);
  SPDConnection* Connect(const std::stop_token& stop, bool may_start);
  void Talk(const std::stop_token& stop, SPDConnection& service);
  void GiveUp(const std::string& reason);
  void UseSocket(int socket);

  void PlayClip(const QString& clip, bool russian);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  Service service_ = Service::Unknown;
  std::optional<Words> next_;
  std::uint64_t taken_ = 0;  // the number of the last words that the service took
  bool told_absent_ = false;
  int socket_ = -1;  // the worker's connection, which the destructor shuts to end a wait

  // The main thread's part.
  std::uint64_t asked_ = 0;
  std::optional<Waiting> waiting_;
  std::optional<AudioSource> stand_in_;

  std::jthread worker_;  // last, so that it ends before the rest goes
};

}  // namespace valmora
