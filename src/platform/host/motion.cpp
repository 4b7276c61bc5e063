#include "platform/host/motion.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

constexpr double kKeyDegreesPerSecond = 45;
constexpr double kRaiseDegreesPerSecond = 200;
constexpr double kDragDegreesPerWindow = 120;
constexpr double kPitchAgainstTheLight = 160;
// How far the keys and the mouse tilt the phone: from standing on its head to face down, and rolled almost
// onto either side.
constexpr double kLeastPitch = -90;
constexpr double kMostPitch = 180;
constexpr double kMostRoll = 80;
constexpr double kStandardGravity = 9.80665;

// How far the screen's axes are turned from the device's, counter-clockwise.
double ScreenTurn() {
  constexpr double kDegrees[] = {0, 180, 90, -90};
  return kDegrees[static_cast<int>(Screen::Orientation()) - static_cast<int>(ScreenOrientation::Portrait)];
}

// Turned counter-clockwise about z.
QVector3D TurnedAboutZ(QVector3D v, double degrees) {
  const auto angle = static_cast<float>(qDegreesToRadians(degrees));
  return {v.x() * std::cos(angle) - v.y() * std::sin(angle),
          v.x() * std::sin(angle) + v.y() * std::cos(angle), v.z()};
}

}  // namespace

DeviceOrientation HeldBy(QVector3D gravity) {
  using enum DeviceOrientation;
  const float x = std::abs(gravity.x());
  const float y = std::abs(gravity.y());
  const float z = std::abs(gravity.z());
  if (gravity.length() < 0.5F) return Unknown;
  if (z >= x && z >= y) return gravity.z() < 0 ? FaceUp : FaceDown;
  if (y >= x) return gravity.y() < 0 ? Portrait : PortraitUpsideDown;
  return gravity.x() < 0 ? LandscapeLeft : LandscapeRight;
}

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

QVector3D Motion::Gravity() const {
  if (!accelerometer_.isActive() || !accelerometer_.reading()) return gravity_;
  const QAccelerometerReading& reading = *accelerometer_.reading();
  return QVector3D(static_cast<float>(reading.x()), static_cast<float>(reading.y()),
                   static_cast<float>(reading.z())) /
         -kStandardGravity;
}

QVector3D Motion::Acceleration() const { return TurnedAboutZ(Gravity(), ScreenTurn()); }

DeviceOrientation Motion::Orientation() const {
  if (!orientation_sensor_.isActive() || !orientation_sensor_.reading()) return HeldBy(Gravity());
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
  wanted_pitch_.reset();
  frame_turn_ = ScreenTurn();
  Place(pitch, roll);
}

void Motion::Place(double pitch, double roll) {
  const auto p = static_cast<float>(qDegreesToRadians(std::clamp(pitch, kLeastPitch, kMostPitch)));
  const auto r = static_cast<float>(qDegreesToRadians(std::clamp(roll, -kMostRoll, kMostRoll)));
  gravity_ =
      TurnedAboutZ({std::sin(r), -std::sin(p) * std::cos(r), -std::cos(p) * std::cos(r)}, -frame_turn_);
}

QPointF Motion::Tilt() const {
  const QVector3D g = TurnedAboutZ(gravity_, frame_turn_);
  if (qFuzzyIsNull(g.lengthSquared())) return {};
  // The pitch reads back from -180 to 180 degrees, and face down lies at either end of that. Read in the
  // keys' range, from -90 to 180, with the turn in between split at its middle, so that a phone at one end of
  // the range rounds to that end and not to the other.
  double pitch = qRadiansToDegrees(std::atan2(-g.y(), -g.z()));
  if (pitch < kLeastPitch - (360 - (kMostPitch - kLeastPitch)) / 2) pitch += 360;
  return {pitch, qRadiansToDegrees(std::asin(std::clamp(g.x() / g.length(), -1.0F, 1.0F)))};
}

void Motion::SetOrientation(DeviceOrientation orientation) {
  // In the order of DeviceOrientation: falling, then each side down, then each face.
  constexpr std::array<std::array<float, 3>, 7> kGravity{
      {{0, 0, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};
  const auto& [x, y, z] = kGravity.at(static_cast<std::size_t>(orientation));
  wanted_pitch_.reset();
  gravity_ = {x, y, z};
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
      if (down) wanted_pitch_ = wanted_pitch_.value_or(Tilt().x()) > 90 ? 0 : kPitchAgainstTheLight;
      return true;
    case Qt::Key_Home:
      SetTilt(0, 0);
      return true;
    default:
      return false;
  }
}

void Motion::Drag(QPointF way) {
  wanted_pitch_.reset();
  dragged_ = true;
  const QPointF tilt = Tilt();
  Place(tilt.x() + way.y() * kDragDegreesPerWindow, tilt.y() + way.x() * kDragDegreesPerWindow);
}

void Motion::Advance(float seconds) {
  const auto turn = [&](int more, int less) {
    return (held_keys_.contains(more) - held_keys_.contains(less)) * kKeyDegreesPerSecond * seconds;
  };
  heading_ += turn(Qt::Key_BracketRight, Qt::Key_BracketLeft);
  // While the phone moves, the screen may turn under it; the keys keep tilting it the way they began to.
  if (held_keys_.isEmpty() && !wanted_pitch_ && !std::exchange(dragged_, false)) frame_turn_ = ScreenTurn();
  // A phone that nothing moves keeps its pose exactly, also one that stands beyond the keys' limits.
  QPointF tilt(turn(Qt::Key_Down, Qt::Key_Up), turn(Qt::Key_Right, Qt::Key_Left));
  if (tilt.isNull() && !wanted_pitch_) return;
  tilt += Tilt();
  if (wanted_pitch_) {
    const double step = kRaiseDegreesPerSecond * seconds;
    tilt.rx() += std::clamp(*wanted_pitch_ - tilt.x(), -step, step);
    if (tilt.x() == *wanted_pitch_) wanted_pitch_.reset();
  }
  Place(tilt.x(), tilt.y());
}

}  // namespace valmora
