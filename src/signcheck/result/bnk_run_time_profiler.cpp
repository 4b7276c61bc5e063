/*
 * Splits a run into consecutive named steps: each tick stores the time since the previous tick or
 * since InitDt, rounded to whole milliseconds.
 */
#include "signcheck/result/bnk_run_time_profiler.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace valmora::SignCheckVq {

void BnkRunTimeProfiler::InitDt() {
  StartDateTime = std::chrono::steady_clock::now();
  RunTimes.clear();
}

void BnkRunTimeProfiler::TickTime(std::string event_name) {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double, std::milli> elapsed = now - StartDateTime;
  // Reuses the instant just measured, so no time is lost between steps.
  StartDateTime = now;
  RunTimes.push_back({std::move(event_name), RoundToEven(elapsed.count())});
}

// Appends the other's steps after its own and leaves the running step's start alone.
void BnkRunTimeProfiler::AddProfiler(const BnkRunTimeProfiler& other) {
  RunTimes.insert(RunTimes.end(), other.RunTimes.begin(), other.RunTimes.end());
}

std::string BnkRunTimeProfiler::GetDebugProfile() const {
  std::string text;
  for (const auto& [name, milliseconds] : RunTimes) {
    if (!text.empty()) text += ": ";
    text += Format("{0}: [{1}ms]", name, milliseconds);
  }
  return text;
}

}  // namespace valmora::SignCheckVq
