// Times the steps of a check, for the debug panel.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "imaging/pair.h"

namespace valmora::SignCheckVq {

class BnkRunTimeProfiler {
 public:
  BnkRunTimeProfiler() { InitDt(); }

  // Forgets the steps and starts timing anew.
  void InitDt();
  // Ends a step, and starts the next.
  void TickTime(std::string event_name);
  void AddProfiler(const BnkRunTimeProfiler& other);
  std::string GetDebugProfile() const;

  std::chrono::steady_clock::time_point StartDateTime;
  std::vector<Pair<std::string, int>> RunTimes;  // In milliseconds.
};

}  // namespace valmora::SignCheckVq
