/*
 * Works out what the status bar and the cut-out take from the screen's edges, and refreshes the
 * clock text and the cut-out's side once a frame. Changes go through Set, which signals only when
 * a value differs.
 */
#include "platform/host/system_ui.h"

#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

constexpr double kStatusBarHeight = 84;
constexpr double kCutOutDepth = 130;

}  // namespace

SystemUi::SystemUi() { connect(&Viewport::Instance(), &Viewport::changed, this, &SystemUi::changed); }

double SystemUi::BarHeight() const {
  // With an upright cut-out the top inset is 130 even while the status bar is hidden.
  if (HasCutOut && !Viewport::Instance().IsWide()) return kCutOutDepth;
  return StatusBarVisible ? kStatusBarHeight : 0;
}

QMarginsF SystemUi::Insets() const {
  // In a wide viewport the cut-out takes 130 from the left or right, and the top keeps 84 or 0.
  const double side = HasCutOut && Viewport::Instance().IsWide() ? kCutOutDepth : 0;
  return {cut_out_on_the_right_ ? 0 : side, BarHeight(), cut_out_on_the_right_ ? side : 0, 0};
}

void SystemUi::Update() {
  // Asking for the local time every frame would be most of an idle screen's work.
  if (Clock::Now() >= next_time_check_) {
    next_time_check_ = Clock::Now() + 1s;
    Set(&SystemUi::time_, Clock::LocalNow().toString("H:mm"));
  }
  Set(&SystemUi::cut_out_on_the_right_, Screen::Orientation() == ScreenOrientation::LandscapeRight);
  OnFrame.Raise();
}

}  // namespace valmora
