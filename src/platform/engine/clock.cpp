/*
 * Holds the engine's time, which only BeginFrame moves, so all readers within a frame see the same
 * moment.
 */
#include "platform/engine/clock.h"

#include <optional>

namespace valmora {
namespace {

Clock::time_point now;
Clock::duration frame_length;
std::optional<QDateTime> local_origin;

qint64 Milliseconds() { return now.time_since_epoch() / 1ms; }

}  // namespace

Clock::time_point Clock::Now() { return now; }

float Clock::DeltaTime() { return std::chrono::duration<float>(frame_length).count(); }

QDateTime Clock::LocalNow() {
  return local_origin ? local_origin->addMSecs(Milliseconds()) : QDateTime::currentDateTime();
}

// Stores the date at clock zero: 12:00:00 set at 5 s is kept as 11:59:55, and at 8 s LocalNow
// gives 12:00:03.
void Clock::SetLocalNow(const QDateTime& local_now) { local_origin = local_now.addMSecs(-Milliseconds()); }

void Clock::BeginFrame(duration elapsed) {
  now += elapsed;
  frame_length = elapsed;
}

}  // namespace valmora
