// How the phone is held: from the machine's sensors where it has them, else from keys and mouse.
#pragma once

#include <QAccelerometer>
#include <QCompass>
#include <QOrientationSensor>
#include <QPointF>
#include <QSet>
#include <optional>

#include "platform/engine/device/device.h"

namespace valmora {

class Motion {
 public:
  Motion();

  QVector3D Acceleration() const;
  DeviceOrientation Orientation() const;
  float Heading() const;  // Degrees, 0 to 360.

  // In degrees. Pitch 0 lies face up, 90 stands upright and 180 faces down; positive roll lowers the right.
  void SetTilt(double pitch, double roll);
  void SetHeading(double heading) { heading_ = heading; }
  void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

  // False for a key that is not for motion.
  bool SetKey(int key, bool down);
  void ReleaseKeys() { held_keys_.clear(); }
  // By a fraction of the window, y pointing down.
  void Drag(QPointF way);
  void Advance(float seconds);

 private:
  QAccelerometer accelerometer_;
  QCompass compass_;
  QOrientationSensor orientation_sensor_;

  double pitch_ = 0;
  double roll_ = 0;
  double heading_ = 0;
  std::optional<double> wanted_pitch_;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  QSet<int> held_keys_;
};

}  // namespace valmora
