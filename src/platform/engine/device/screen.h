// The screen's size, the canvas scale and the orientation rules.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSize>
#include <optional>

#include "platform/engine/device/device.h"

class QJSEngine;
class QQmlEngine;

namespace valmora {

namespace Orientations {
Q_NAMESPACE
QML_NAMED_ELEMENT(ScreenOrientation)

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};
Q_ENUM_NS(ScreenOrientation)
}  // namespace Orientations

using Orientations::ScreenOrientation;

bool IsLandscape(ScreenOrientation orientation);

// Nothing for a device that lies flat or whose orientation is unknown.
std::optional<ScreenOrientation> ToScreenOrientation(DeviceOrientation orientation);

// The orientations to which automatic rotation may turn.
struct AllowedRotations {
  bool portrait = false;
  bool portrait_upside_down = false;
  bool landscape_left = false;
  bool landscape_right = false;

  bool Allows(ScreenOrientation orientation) const;
};

namespace Screen {

inline constexpr QSize kReferenceCanvas(1440, 2560);

// In pixels.
int Width();
int Height();

// Pixels per layout unit: the geometric mean of the width and height ratios to the reference canvas.
double CanvasScale();

// How the screen stands now; never AutoRotation.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);
void SetAllowedRotations(AllowedRotations allowed);

// For the engine.
void Reset();
void FollowDevice();

}  // namespace Screen

// The screen as templates see it.
class Viewport : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool landscape READ IsWide NOTIFY changed)
  Q_PROPERTY(double scale READ Scale NOTIFY changed)

 public:
  static Viewport& Instance();
  static Viewport* create(QQmlEngine* /*qml*/, QJSEngine* /*script*/);

  QSize Size() const { return size_; }
  bool IsWide() const { return size_.width() > size_.height(); }
  double Scale() const;
  void Resize(QSize size);

 signals:
  void changed();

 private:
  Viewport() = default;

  QSize size_ = Screen::kReferenceCanvas;
};

}  // namespace valmora
