/*
 * Lays out the verdict screen anew at each change of orientation: first the part for portrait or
 * landscape, then what both share, then the safe-area insets. The two layout methods set the same
 * nodes, so a node added to one needs its counterpart in the other, or it keeps its old place
 * after a turn.
 */
#include "signcheck-screens/result/sign_check_result_scene_imposer.h"

#include "foundation/layout/status_bar.h"
#include "foundation/settings/app_settings.h"
#include "platform/engine/device/device.h"

namespace valmora {

void SignCheckResultSceneImposer::OnNewOrientation(DisplayOrientation newOrientation,
                                                   const SafeAreaValues& safeArea) {
  IsHorisontal() ? LayOutLandscape() : LayOutPortrait();
  AppNotGarantText->SetAnchors({0, 0.575}, {1, 1});
  AppNotGarantText->SetOffsets({250, 0}, {-250, 0});

  ResultTopPanelElements->SetOffsets(QPointF(safeArea.Left, 0), QPointF(-safeArea.Right, 0));
  // A right inset of 40 gives -75.
  AudioButtons->SetAnchoredX(-safeArea.Right - 35);
  menu_->UpdateOrientation(newOrientation, safeArea);
  StatusBarUiMover::InitAll();
}

void SignCheckResultSceneImposer::OnStart() {
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  DebugPanel->SetActive(AppSettings::Debug());
}

void SignCheckResultSceneImposer::LayOutPortrait() {
  ResultTopPanel->SetHeightDelta(270);
  CanvasTouchPanel->SetOffsets({100, 0}, {-100, 0});
  ButtonsContainer->SetAnchors({0, 0}, {1, 1});
  // Anchors are fractions of the parent: the two buttons take 0.7 to 1 and 0 to 0.3 of the height.
  GoToSignsButtonContainer->SetAnchors({0, 0.7}, {1, 1});
  ReturnButtonContainer->SetAnchors({0, 0}, {1, 0.3});
  SignCheckResult->SetAnchors({0.5, 0.175}, {0.5, 0.575});
  SignCheckResult->SetWidthDelta(650);
  NegResultInfoPanelPadding->SetOffsets({120, 0}, {-120, 0});
}

void SignCheckResultSceneImposer::LayOutLandscape() {
  ResultTopPanel->SetHeightDelta(180);
  CanvasTouchPanel->SetOffsets({0, 0}, {0, -200});
  ButtonsContainer->SetAnchors({0, 0}, {1, 0.5});
  GoToSignsButtonContainer->SetAnchors({0, 0}, {0.38, 1});
  ReturnButtonContainer->SetAnchors({0.62, 0}, {1, 1});
  SignCheckResult->SetAnchors({0, 0}, {1, 0.46});
  // Replaces the width of 650 left by portrait; zero offsets make the node fill its anchors.
  SignCheckResult->SetOffsets({0, 0}, {0, 0});
  NegResultInfoPanelPadding->SetOffsets({520, 0}, {-520, 0});
}

}  // namespace valmora
