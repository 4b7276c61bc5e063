// The host's voice: Speech Dispatcher, or packaged clips where there is no speech service.
#pragma once

#include <libspeechd.h>

#include <QString>
#include <memory>
#include <optional>

#include "platform/engine/audio/audio.h"

namespace valmora {

class Speech {
 public:
  // Connects, starting the service if it can. A missing service is logged once.
  Speech();
  ~Speech();

  // Interrupts what is being said. `clip` names the packaged clip below "Audio/<language>/Reader/".
  void Say(const QString& text, const QString& clip, bool russian);

 private:
  void GiveUpService(const std::string& reason);

  std::unique_ptr<SPDConnection, void (*)(SPDConnection*)> service_;
  std::optional<bool> russian_;  // the language last set on the service
  std::optional<AudioSource> stand_in_;
};

}  // namespace valmora
