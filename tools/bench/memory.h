// How much memory the process holds.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

namespace valmora {

// A line of /proc/self/status, in megabytes.
inline double MemoryStatus(std::string_view name) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == name) status >> kilobytes;
  }
  return kilobytes / 1024;
}

inline double ResidentAfterResettingPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
  return MemoryStatus("VmRSS:");
}

// In megabytes. Unlike the resident size, it leaves out what the allocator keeps for reuse.
inline double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace valmora
