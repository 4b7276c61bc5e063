// Which way the screen stands.
#pragma once

#include <optional>

#include "platform/engine/clock.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/component.h"

namespace valmora {

namespace AutoRotateInitier {

// Applies the stored rotation mode.
void InitAutoRotate();
// Keeps the present orientation until the next InitAutoRotate.
void BlockAutoRotate();
void InitLandscapeAutoRotate();

}  // namespace AutoRotateInitier

// Turns the screen after the device, among the orientations that it is allowed.
class MyAutoRotateScript : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool enabledPortrait MEMBER EnabledPortrait)
  Q_PROPERTY(bool enabledPortraitUpsideDown MEMBER EnabledPortraitUpsideDown)
  Q_PROPERTY(bool enabledLandscapeLeft MEMBER EnabledLandscapeLeft)
  Q_PROPERTY(bool enabledLandscapeRight MEMBER EnabledLandscapeRight)

 public:
  void ChangeOrientation(ScreenOrientation orientation);

 protected:
  void Update() override;

 private:
  bool EnabledPortrait = false;
  bool EnabledPortraitUpsideDown = false;
  bool EnabledLandscapeLeft = false;
  bool EnabledLandscapeRight = false;
  std::optional<Clock::time_point> last_check_;
};

// Sets an orientation when its screen starts.
class ChangeOrientation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Orientations::ScreenOrientation screenOrientation MEMBER orientation_)

 protected:
  void Start() override;

 private:
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace valmora
