// A Speech Dispatcher of its own for tests and benchmarks: at a private address, speaking into nothing, and
// logging what it is given.
#pragma once

#include <QString>
#include <optional>

#include "support/child_process.h"
#include "support/fixtures.h"

namespace valmora {

class SpeechService {
 public:
  // Points the host's speech at the private address, where nothing answers until Start.
  SpeechService();
  ~SpeechService();
  SpeechService(const SpeechService&) = delete;
  SpeechService& operator=(const SpeechService&) = delete;

  // Takes connections at the address and never answers, until Start.
  bool ListenSilently();
  // Whether it listens within 20 s.
  bool Start();
  void Signal(int signal) const;
  bool Heard(const char* words) const;

 private:
  QString Path(const char* name) const;

  TemporaryFolder folder_;
  int silent_ = -1;
  std::optional<ChildProcess> process_;
};

}  // namespace valmora
