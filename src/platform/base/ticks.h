// Time stamps as counts of 100 nanoseconds since 1 January of year 1, in local time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace valmora {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Days from year 1 to 1970 in the Gregorian calendar: 1969 * 365 = 718,685, plus 477 leap days.
inline constexpr std::int64_t kTicksAtUnixEpoch = 719'162 * kTicksPerDay;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

inline std::int64_t TicksNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving: at UTC+2 it adds 7200 *
  // 10,000,000 ticks. The result therefore jumps when the offset changes.
  return kTicksAtUnixEpoch + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
         local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace valmora
