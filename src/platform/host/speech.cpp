#include "platform/host/speech.h"

#include <sys/socket.h>

#include <csignal>
#include <cstdlib>

#include "platform/base/log.h"

namespace valmora {

Speech::Speech() : service_(nullptr, spd_close) {
  // Writing to a service that has died must be an error, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  // A service at an address of the user's choice is also theirs to start.
  const bool may_start = !qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
  char* error = nullptr;
  service_.reset(spd_open2("valmora", "main", nullptr, SPD_MODE_SINGLE, nullptr, may_start, &error));
  const std::unique_ptr<char, void (*)(void*)> reason(error, std::free);
  if (!service_) {
    GiveUpService(reason ? QString(reason.get()).simplified().toStdString() : "");
    return;
  }
  // Every call waits for its answer, and a service without a sound device can hang.
  constexpr timeval kLongestAnswer{.tv_sec = 5};
  setsockopt(service_->socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestAnswer, sizeof kLongestAnswer);
}

Speech::~Speech() = default;

void Speech::Say(const QString& text, const QString& clip, bool russian) {
  Log::Info("Speech: " + text.toStdString());
  if (service_) {
    // Each call waits for the service's answer, so the language is set only when it changes.
    spd_cancel(service_.get());
    if (russian_ != russian && spd_set_language(service_.get(), russian ? "ru" : "en") >= 0)
      russian_ = russian;
    if (spd_say(service_.get(), SPD_MESSAGE, text.toUtf8()) >= 0) return;
    GiveUpService("It has stopped answering.");
  }
  stand_in_.reset();
  if (auto sound = AudioClip::Load((russian ? "Audio/Rus/Reader/" : "Audio/Eng/Reader/") + clip)) {
    stand_in_.emplace(std::move(sound)).Play();
  }
}

void Speech::GiveUpService(const std::string& reason) {
  service_.reset();
  Log::Warning("There is no speech service; packaged clips speak in its place. " + reason);
}

}  // namespace valmora
