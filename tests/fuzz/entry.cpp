/*
 * Hands each libFuzzer input to the target's Fuzz, with logging cut to errors.
 */
#include "fuzz/fuzz.h"
#include "platform/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  valmora::Log::SetThreshold(valmora::Log::Level::Error);
  valmora::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
