// The one clock behind frames, animators and every delay. It moves when a frame begins.
#pragma once

#include <QDateTime>
#include <chrono>

namespace valmora {

using namespace std::chrono_literals;

struct Clock {
  using duration = std::chrono::microseconds;
  using time_point = std::chrono::time_point<Clock, duration>;

  static time_point Now();

  // The length of the current frame, in seconds.
  static float DeltaTime();

  // The local date and time: the system's, until SetLocalNow makes it follow this clock.
  static QDateTime LocalNow();
  static void SetLocalNow(const QDateTime& now);

  static void BeginFrame(duration elapsed);
};

inline Clock::duration Since(Clock::time_point moment) { return Clock::Now() - moment; }

}  // namespace valmora
