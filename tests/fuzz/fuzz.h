// What every fuzz target defines, and how it states what must hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace valmora {

// Handles one input. An exception that leaves it is a finding.
void Fuzz(std::string_view bytes);

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

}  // namespace valmora
