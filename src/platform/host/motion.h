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

// The way a phone reads as held, from gravity in its own frame (x right, y up, z out of the glass, in g):
// the side that points down, or its face when it lies nearer flat than upright. Without gravity, Unknown.
DeviceOrientation HeldBy(QVector3D gravity);

class Motion {
 public:
  Motion();

  // In the screen's frame, as Device::Acceleration.
  QVector3D Acceleration() const;
  // The real orientation sensor where there is one, else what gravity tells.
  DeviceOrientation Orientation() const;
  float Heading() const;  // Degrees, 0 to 360.

  // In degrees, as the screen stands now. Pitch 0 lies face up, 90 stands upright and 180 faces down;
  // positive roll lowers the right.
  void SetTilt(double pitch, double roll);
  void SetHeading(double heading) { heading_ = heading; }
  // Stands or lays the phone so that it reads that orientation. Unknown lets it fall, with no gravity to
  // tell how it is held.
  void SetOrientation(DeviceOrientation orientation);

  // False for a key that is not for motion.
  bool SetKey(int key, bool down);
  void ReleaseKeys() { held_keys_.clear(); }
  // By a fraction of the window, y pointing down.
  void Drag(QPointF way);
  void Advance(float seconds);

 private:
  // In the phone's own frame, in g.
  QVector3D Gravity() const;
  // Pitch and roll of the simulated phone, and placing it by them, in the frame of the keys.
  QPointF Tilt() const;
  void Place(double pitch, double roll);

  QAccelerometer accelerometer_;
  QCompass compass_;
  QOrientationSensor orientation_sensor_;

  // The simulated phone, in its own frame: it starts flat, face up.
  QVector3D gravity_{0, 0, -1};
  // How far the screen was turned from the phone, in degrees, when the keys or the mouse began to tilt it.
  double frame_turn_ = 0;
  bool dragged_ = false;
  double heading_ = 0;
  std::optional<double> wanted_pitch_;
  QSet<int> held_keys_;
};

}  // namespace valmora
