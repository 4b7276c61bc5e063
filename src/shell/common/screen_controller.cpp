/*
 * Sets the status-bar colour before OnStart, so a screen can still change it there, and polls the
 * back key as TakesBackKeyDuringTour decides.
 */
#include "shell/common/screen_controller.h"

#include "foundation/layout/status_bar.h"
#include "foundation/navigation/navigation_scripts.h"
#include "platform/engine/input/input.h"

namespace valmora {

void ScreenController::Start() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
  OnStart();
}

void ScreenController::Update() {
  if (TakesBackKeyDuringTour() ? Input::BackKeyDown() : BackKeyDownOutsideTour()) OnBackClick();
}

}  // namespace valmora
