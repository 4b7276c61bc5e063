/*
 * Controls the system status bar through the Android activity and fits nodes to its height. Each
 * mover reads the current top inset when it is enabled, and InitAll repeats that for all that are
 * found after a layout change.
 */
#include "foundation/layout/status_bar.h"

#include "foundation/layout/safe_area.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/settings/app_settings.h"
#include "platform/engine/device/bridge.h"

namespace valmora {

void StatusBarController::SetStatusBarVisible() { Bridge::Activity().Call("SetVisibleStatusBar"); }

void StatusBarController::SetStatusBarTextColor(StatusBarTextColor textColor) {
  // Decided before the two checks below, so a request for black sends only the call for white.
  // Otherwise Auto matches neither check and leaves the colour alone.
  if (AppHelpsController::IsViewHelps || AppSettings::NightMode()) textColor = StatusBarTextColor::White;
  if (textColor == StatusBarTextColor::Black) Bridge::Activity().Call("setStatusBarTextBlack");
  if (textColor == StatusBarTextColor::White) Bridge::Activity().Call("setStatusBarTextWhite");
}

void StatusBarUiMover::InitStatusBar() {
  Node& moved = UiRectTransform ? *UiRectTransform : *GetNode();
  // An inset of 84 with 20 added gives 104.
  const int height = AddStatusBarValue + GetSafeAreaBounds::GetSafeAreaValues().Top;
  // Negative, as the offset moves the top edge down.
  if (IsTopMargin) moved.SetOffsetMax(QPointF(0, -height));
  if (IsHeight) moved.SetHeightDelta(height);
}

void StatusBarUiMover::InitAll() {
  for (StatusBarUiMover* mover : Components::FindAll<StatusBarUiMover>()) mover->InitStatusBar();
}

}  // namespace valmora
