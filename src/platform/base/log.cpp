/*
 * Sends each line to standard error, if its level reaches the threshold, and to the listener in
 * any case. One mutex covers the settings and the output, so lines from different threads do not
 * mix.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

namespace valmora::Log {
namespace {

struct Output {
  std::mutex mutex;
  Level threshold = Level::Info;
  std::function<void(Level, std::string_view)> listener;
};

// Never destroyed: a worker may still log while the process ends.
Output& TheOutput() {
  static auto& output = *new Output;
  return output;
}

void Write(Level level, const char* prefix, std::string_view line) {
  Output& output = TheOutput();
  // Held while the listener runs, so a listener must not log or change these settings: the mutex
  // is not recursive and it would block itself.
  const std::scoped_lock lock(output.mutex);
  if (level >= output.threshold) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  if (output.listener) output.listener(level, line);
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, "", line); }
void Warning(std::string_view line) { Write(Level::Warning, "Warning: ", line); }
void Error(std::string_view line) { Write(Level::Error, "Error: ", line); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  // Waits for a running call to finish, so the old listener is not called once this returns.
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listener = std::move(listener);
}

void SetThreshold(Level level) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().threshold = level;
}

}  // namespace valmora::Log
