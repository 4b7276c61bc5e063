#include "platform/host/motion.h"

#include <QTransform>
#include <QtMath>
#include <algorithm>

#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

constexpr double kKeyDegreesPerSecond = 45;
constexpr double kRaiseDegreesPerSecond = 200;
constexpr double kDragDegreesPerWindow = 120;
constexpr double kPitchAgainstTheLight = 160;
constexpr double kStandardGravity = 9.80665;

// How far the screen's axes are turned from the device's, counter-clockwise.
double ScreenTurn() {
  constexpr double kDegrees[] = {0, 180, 90, -90};
  return kDegrees[static_cast<int>(Screen::Orientation()) - static_cast<int>(ScreenOrientation::Portrait)];
}

}  // namespace

Motion::Motion() {
  for (QSensor* sensor : std::initializer_list<QSensor*>{&accelerometer_, &compass_, &orientation_sensor_}) {
    for (const QByteArray& backend : QSensor::sensorsForType(sensor->type())) {
      // Qt also offers made-up sensors, and generic ones that derive their readings from those.
      if (backend.startsWith("dummy") || backend.startsWith("generic")) continue;
      sensor->setIdentifier(backend);
      sensor->start();
      break;
    }
  }
}

QVector3D Motion::Acceleration() const {
  if (accelerometer_.isActive() && accelerometer_.reading()) {
    const QAccelerometerReading& reading = *accelerometer_.reading();
    const QPointF in_screen = QTransform().rotate(ScreenTurn()).map(QPointF(reading.x(), reading.y()));
    return QVector3D(QVector2D(in_screen), static_cast<float>(reading.z())) / -kStandardGravity;
  }
  const auto pitch = static_cast<float>(qDegreesToRadians(pitch_));
  const auto roll = static_cast<float>(qDegreesToRadians(roll_));
  return {std::sin(roll), -std::sin(pitch) * std::cos(roll), -std::cos(pitch) * std::cos(roll)};
}

DeviceOrientation Motion::Orientation() const {
  if (!orientation_sensor_.isActive() || !orientation_sensor_.reading()) return orientation_;
  using enum DeviceOrientation;
  // In the order of QOrientationReading::Orientation.
  constexpr DeviceOrientation kByReading[] = {
      Unknown, Portrait, PortraitUpsideDown, LandscapeRight, LandscapeLeft, FaceUp, FaceDown};
  return kByReading[orientation_sensor_.reading()->orientation()];
}

float Motion::Heading() const {
  const double heading = compass_.isActive() && compass_.reading() ? compass_.reading()->azimuth() : heading_;
  return static_cast<float>(heading - 360 * std::floor(heading / 360));
}

void Motion::SetTilt(double pitch, double roll) {
  pitch_ = std::clamp(pitch, -90.0, 180.0);
  roll_ = std::clamp(roll, -80.0, 80.0);
}

bool Motion::SetKey(int key, bool down) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
      wanted_pitch_.reset();
      if (down) held_keys_.insert(key);
      if (!down) held_keys_.remove(key);
      return true;
    case Qt::Key_L:
      if (down) wanted_pitch_ = wanted_pitch_.value_or(pitch_) > 90 ? 0 : kPitchAgainstTheLight;
      return true;
    case Qt::Key_Home:
      wanted_pitch_.reset();
      SetTilt(0, 0);
      return true;
    default:
      return false;
  }
}

void Motion::Drag(QPointF way) {
  wanted_pitch_.reset();
  SetTilt(pitch_ + way.y() * kDragDegreesPerWindow, roll_ + way.x() * kDragDegreesPerWindow);
}

void Motion::Advance(float seconds) {
  const auto turn = [&](int more, int less) {
    return (held_keys_.contains(more) - held_keys_.contains(less)) * kKeyDegreesPerSecond * seconds;
  };
  SetTilt(pitch_ + turn(Qt::Key_Down, Qt::Key_Up), roll_ + turn(Qt::Key_Right, Qt::Key_Left));
  heading_ += turn(Qt::Key_BracketRight, Qt::Key_BracketLeft);
  if (wanted_pitch_) {
    const double step = kRaiseDegreesPerSecond * seconds;
    pitch_ += std::clamp(*wanted_pitch_ - pitch_, -step, step);
  }
}

}  // namespace valmora
