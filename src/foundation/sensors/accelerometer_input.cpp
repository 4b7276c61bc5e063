/*
 * Turns acceleration readings into tilt angles relative to a start pose and smooths them. While
 * play is on, each Update adds one sample per value to that value's queue and publishes the mean.
 * Switching play on sets the flag before it takes the start pose, because InitStartValue does
 * nothing while the flag is down.
 */
#include "foundation/sensors/accelerometer_input.h"

#include <algorithm>
#include <numeric>

#include "platform/base/text.h"
#include "platform/engine/device/device.h"

namespace valmora {
namespace {

constexpr std::size_t kWindow = 15;

// A change of 0.25 gives 30 degrees; beyond 0.75 either way the result stays at 90.
float ToDegrees(float change) { return std::clamp(change, -0.75F, 0.75F) * 2 * 60; }

// Start minus now, wrapped into -2..2 with the sign of now minus start.
float Shifted(float difference) {
  // Takes the short way over the ends of the scale: start 1.8 and now -1.7 differ by 3.5, which
  // gives 0.5 and not -3.5.
  if (difference > 2) return 4 - difference;
  return difference < -2 ? -(difference + 4) : -difference;
}

float MeanAfterAdding(std::deque<float>& samples, float sample) {
  // Adding first keeps the divisor above zero, and a queue that is not yet full is divided by its
  // own size.
  samples.push_back(sample);
  if (samples.size() > kWindow) samples.pop_front();
  return std::accumulate(samples.begin(), samples.end(), 0.0F) / static_cast<float>(samples.size());
}

}  // namespace

float NormalisedY(QVector3D acceleration) {
  const float n = acceleration.y() / 1.1F;
  if (acceleration.z() <= 0 || acceleration.y() == 0) return n;
  // With z positive, y shrinks again as the turn goes on, so n is mirrored about 1 or -1: y 0.55
  // gives 0.5 with z negative and 1.5 with z positive.
  return acceleration.y() < 0 ? -1 - (n + 1) : (1 - n) + 1;
}

float TiltAboutX(QVector3D now, QVector3D start) {
  return ToDegrees(Shifted(NormalisedY(start) - NormalisedY(now)));
}

float TiltAboutY(QVector3D now, QVector3D start) {
  const float change = now.x() - start.x();
  return -ToDegrees(now.z() < 0 ? change : -change);
}

void AccelerometerInput::SetIsPlay(bool play) {
  // Only a change from off to on passes, so a repeated call keeps the start pose and the samples.
  if (std::exchange(isPlay, play) == play || !play) return;
  RotXList.clear();
  RotYList.clear();
  RotZList.clear();
  InitStartValue();
}

void AccelerometerInput::InitStartValue() {
  if (isPlay) StartAccelerometerPosition = Device::Current().Acceleration();
}

float AccelerometerInput::GetAccelerometerRotX() {
  const QVector3D now = Device::Current().Acceleration();
  std::tie(accelX, accelY, accelZ) = std::tuple(now.x(), now.y(), now.z());
  const float y = NormalisedY(now);
  const float start_y = NormalisedY(StartAccelerometerPosition);
  debugYStr = Format("acY={0}; acZ={1}; Y={2}; stY={3}; diff={4}; shiftedDiff={5}", accelY, accelZ, y,
                     start_y, start_y - y, Shifted(start_y - y));
  return TiltAboutX(now, StartAccelerometerPosition);
}

float AccelerometerInput::GetAccelerometerRotY() const {
  return TiltAboutY(Device::Current().Acceleration(), StartAccelerometerPosition);
}

float AccelerometerInput::GetAccelerometerZ() const { return Device::Current().Acceleration().z(); }

void AccelerometerInput::Update() {
  if (!isPlay) return;
  AveregeRotX = MeanAfterAdding(RotXList, GetAccelerometerRotX());
  AveregeRotY = MeanAfterAdding(RotYList, GetAccelerometerRotY());
  AveregeZ = MeanAfterAdding(RotZList, GetAccelerometerZ());
}

}  // namespace valmora
