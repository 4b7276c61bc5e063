/*
 * Holds how the screen is turned and how large it is, and derives the canvas scale from the size.
 * An orientation that is set, or the device's own under automatic rotation, goes through TurnTo,
 * which calls the Device only when upright and sideways swap. The size is separate state that
 * Resize alone changes.
 */
#include "platform/engine/device/screen.h"

#include <QJSEngine>
#include <cmath>

namespace valmora {
namespace {

struct Rotation {
  ScreenOrientation current = ScreenOrientation::Portrait;
  bool automatic = true;
  AllowedRotations allowed{.portrait = true, .landscape_left = true, .landscape_right = true};
};

Rotation rotation;

void TurnTo(ScreenOrientation orientation) {
  const bool was_landscape = IsLandscape(std::exchange(rotation.current, orientation));
  // Portrait to LandscapeLeft calls TurnScreen(true); LandscapeLeft to LandscapeRight only updates
  // the record.
  if (was_landscape != IsLandscape(orientation)) Device::Current().TurnScreen(!was_landscape);
}

}  // namespace

bool IsLandscape(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

std::optional<ScreenOrientation> ToScreenOrientation(DeviceOrientation orientation) {
  // The cast needs both enums to number these four alike, from Portrait = 1 to LandscapeRight = 4.
  if (orientation < DeviceOrientation::Portrait || orientation > DeviceOrientation::LandscapeRight) return {};
  return static_cast<ScreenOrientation>(orientation);
}

bool AllowedRotations::Allows(ScreenOrientation orientation) const {
  using enum ScreenOrientation;
  return (orientation == Portrait && portrait) ||
         (orientation == PortraitUpsideDown && portrait_upside_down) ||
         (orientation == LandscapeLeft && landscape_left) ||
         (orientation == LandscapeRight && landscape_right);
}

int Screen::Width() { return Viewport::Instance().Size().width(); }
int Screen::Height() { return Viewport::Instance().Size().height(); }
double Screen::CanvasScale() { return Viewport::Instance().Scale(); }

ScreenOrientation Screen::Orientation() { return rotation.current; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  rotation.automatic = orientation == ScreenOrientation::AutoRotation;
  if (rotation.automatic) {
    FollowDevice();
  } else {
    TurnTo(orientation);
  }
}

void Screen::SetAllowedRotations(AllowedRotations allowed) { rotation.allowed = allowed; }

void Screen::Reset() {
  rotation = {};
  // Set directly, not through TurnTo, so the Device is not told to turn. The viewport must have
  // its size before this.
  if (Viewport::Instance().IsWide()) rotation.current = ScreenOrientation::LandscapeLeft;
}

void Screen::FollowDevice() {
  if (!rotation.automatic) return;
  const auto held = ToScreenOrientation(Device::Current().Orientation());
  if (held && rotation.allowed.Allows(*held)) TurnTo(*held);
}

Viewport& Viewport::Instance() {
  static Viewport viewport;
  return viewport;
}

Viewport* Viewport::create(QQmlEngine* /*qml*/, QJSEngine* /*script*/) {
  // Otherwise the QML engine would own this static object and delete it.
  QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
  return &Instance();
}

double Viewport::Scale() const {
  constexpr double kReferenceArea = Screen::kReferenceCanvas.width() * Screen::kReferenceCanvas.height();
  // A 720 x 1280 window gives sqrt(921600 / 3686400) = 0.5, and so does 1280 x 720.
  return std::sqrt(static_cast<double>(size_.width()) * size_.height() / kReferenceArea);
}

void Viewport::Resize(QSize size) {
  // An empty size would make the scale zero, and the engine divides by it.
  if (size.isEmpty() || size == size_) return;
  size_ = size;
  emit changed();
}

}  // namespace valmora
