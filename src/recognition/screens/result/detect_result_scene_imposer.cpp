/*
 * Lays out the result screen from the orientation, the safe area and two flags set by the screen's
 * controller. A setter stores its flag and asks for a new layout, in which OnNewOrientation places
 * the panels and PlaceButtons shares out the button area.
 */
#include "recognition/screens/result/detect_result_scene_imposer.h"

#include "foundation/layout/status_bar.h"
#include "platform/engine/device/device.h"

namespace valmora {

void DetectResultSceneImposer::SetIsCheckSignEnabled(bool enabled) {
  _isCheckSignEnabled = enabled;
  UpdateOrientation();
}

void DetectResultSceneImposer::SetIs100Rub2226(bool reduced) {
  _is100Rub2226 = reduced;
  UpdateOrientation();
}

void DetectResultSceneImposer::OnNewOrientation(DisplayOrientation newOrientation,
                                                const SafeAreaValues& safeArea) {
  const bool wide = IsHorisontal();
  CheckSignButton->SetActive(_isCheckSignEnabled);
  ResultTopPanel->SetHeightDelta(wide ? 180 : 270);
  CanvasTouchPanel->SetOffsets(wide ? QPointF() : QPointF(100, 0),
                               wide ? QPointF(0, -200) : QPointF(-100, 0));
  // Anchors are fractions of the parent, with y counted from the bottom. When wide, the
  // information takes the upper half and the buttons the lower, meeting at 0.5; when tall, both
  // span the full height.
  RezInfoContainer->SetAnchors({0, wide ? 0.5 : 0}, {1, 1});
  RezAppNotGarantTextVertical->SetActive(!wide);
  RezAppNotGarantTextHorisontal->SetActive(wide);
  ButtonsContainer->SetAnchors({0, 0}, {1, wide ? 0.5 : 1});
  NominalAndModificationFoundText->SetAnchors({0, wide ? 0 : 0.175}, {1, wide ? 0.46 : 0.575});
  PlaceButtons();

  ResultTopPanelElements->SetOffsets(QPointF(safeArea.Left, 0), QPointF(-safeArea.Right, 0));
  // Keeps 250 clear on both sides inside the safe area: a left inset of 40 gives 290.
  BnkNameText->SetOffsets(QPointF(safeArea.Left + 250, 0), QPointF(-safeArea.Right - 250, 0));
  menu_->UpdateOrientation(newOrientation, safeArea);
  StatusBarUiMover::InitAll();
}

void DetectResultSceneImposer::OnStart() {
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

// The two outer buttons leave room for the check's between them.
void DetectResultSceneImposer::PlaceButtons() {
  // Comes first because the controller has hidden the signs button in this form, so the return
  // button takes the whole area.
  if (_is100Rub2226) {
    ReturnButtonContainer->SetAnchors({0, 0}, {1, 1});
  } else if (IsHorisontal()) {
    // With the check button, 0.38 on either side leaves 0.24 between; without it the two meet at
    // 0.5.
    const double share = _isCheckSignEnabled ? 0.38 : 0.5;
    GoToSignsButtonContainer->SetAnchors({0, 0}, {share, 1});
    ReturnButtonContainer->SetAnchors({1 - share, 0}, {1, 1});
  } else {
    // Stacked instead of side by side: signs from 0.7 to 1, return from 0 to 0.3, and 0.4 left for
    // the check.
    const double share = _isCheckSignEnabled ? 0.3 : 0.5;
    GoToSignsButtonContainer->SetAnchors({0, 1 - share}, {1, 1});
    ReturnButtonContainer->SetAnchors({0, 0}, {1, share});
  }
}

}  // namespace valmora
