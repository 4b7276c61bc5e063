/*
 * Sets which ways the screen may turn and which way it stands. A fixed stored mode forbids all
 * turning and sets one orientation; the automatic mode allows three and leaves the choice to
 * Screen. The two components set an orientation directly, one by following the device and one once
 * at its start.
 */
#include "foundation/layout/auto_rotate.h"

#include "foundation/settings/app_settings.h"
#include "platform/base/log.h"

namespace valmora {

void AutoRotateInitier::InitAutoRotate() {
  const AutoRotateMode mode = AppSettings::AutoRotateMode();
  if (mode == AutoRotateMode::Portrait || mode == AutoRotateMode::Landscape) {
    BlockAutoRotate();
    Screen::SetOrientation(mode == AutoRotateMode::Portrait ? ScreenOrientation::Portrait
                                                            : ScreenOrientation::LandscapeLeft);
  } else if (mode == AutoRotateMode::Auto) {
    // Upside-down portrait is not listed, so a device turned that way leaves the screen as it was.
    Screen::SetAllowedRotations({.portrait = true, .landscape_left = true, .landscape_right = true});
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
  }
}

void AutoRotateInitier::BlockAutoRotate() { Screen::SetAllowedRotations({}); }

void AutoRotateInitier::InitLandscapeAutoRotate() {
  Screen::SetAllowedRotations({.landscape_left = true, .landscape_right = true});
}

void MyAutoRotateScript::ChangeOrientation(ScreenOrientation orientation) {
  // Update comes here again and again while the device is held still; only a real change reaches
  // the screen.
  if (orientation != Screen::Orientation()) Screen::SetOrientation(orientation);
}

void MyAutoRotateScript::Update() {
  // There is no last check in the first frame, so the device is followed at once and then at most
  // four times a second.
  if (last_check_ && Since(*last_check_) < 250ms) return;
  last_check_ = Clock::Now();
  const AllowedRotations allowed{EnabledPortrait, EnabledPortraitUpsideDown, EnabledLandscapeLeft,
                                 EnabledLandscapeRight};
  const auto held = ToScreenOrientation(Device::Current().Orientation());
  if (held && allowed.Allows(*held)) ChangeOrientation(*held);
}

void ChangeOrientation::Start() {
  Log::Info("VALMORA ChangeOrientation");
  Screen::SetOrientation(orientation_);
}

}  // namespace valmora
