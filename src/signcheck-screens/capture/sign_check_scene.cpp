/*
 * One component settles the device in a single landscape before it loads the check scene; the
 * other keeps that scene's controls inside the safe area at each change of orientation.
 */
#include "signcheck-screens/capture/sign_check_scene.h"

#include "foundation/layout/status_bar.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

void PreSignCheckSceneController::Start() {
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  // Whatever is not LandscapeRight, portrait included, ends in LandscapeLeft, so exactly one of
  // the two landscape flags is set.
  const bool right = Screen::Orientation() == ScreenOrientation::LandscapeRight;
  Screen::SetAllowedRotations({.landscape_left = !right, .landscape_right = right});
  Screen::SetOrientation(right ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft);
  SceneManager::LoadScene("SignCheckScene");
}

void SignCheckSceneImposer::OnNewOrientation(DisplayOrientation /*newOrientation*/,
                                             const SafeAreaValues& safeArea) {
  // Insets from the right are applied as negative values: a right inset of 40 gives an x of -40.
  CameraCloseButton->SetAnchoredX(-safeArea.Right);
  CameraButtons->SetAnchoredX(-safeArea.Right);
  AppHelps->SetOffsets(QPointF(safeArea.Left, AppHelps->OffsetMin().y()),
                       QPointF(-safeArea.Right, AppHelps->OffsetMax().y()));
  BnkNotFoundWarningRect->SetAnchoredPosition(QPointF(0, safeArea.Bottom));
  StatusBarUiMover::InitAll();
}

void SignCheckSceneImposer::OnStart() { Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting); }

}  // namespace valmora
