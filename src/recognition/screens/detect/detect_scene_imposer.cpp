/*
 * Fits the recognition screen to the display's orientation and safe area, and passes the matching
 * camera roll to the controller's pose check, so that the drawn frame and the accepted pose change
 * together.
 */
#include "recognition/screens/detect/detect_scene_imposer.h"

#include "foundation/layout/status_bar.h"
#include "foundation/settings/app_settings.h"
#include "platform/engine/device/device.h"

namespace valmora {

void DetectSceneImposer::InitDebugPanel() { DebugPanel->SetActive(AppSettings::Debug()); }

void DetectSceneImposer::OnNewOrientation(DisplayOrientation /*newOrientation*/,
                                          const SafeAreaValues& safeArea) {
  const bool wide = IsHorisontal();
  // Without a frame container the controller is not touched either.
  if (BnkBorderContainer) {
    CameraTopPanel->SetHeightDelta(wide ? 140 : 180);
    BnkBorderContainer->SetOffsets(QPointF(80, safeArea.Bottom + 30), QPointF(-80, wide ? -160 : -210));
    // The ratios are reciprocals, 1 / 2.25 = 0.4444, so the frame keeps its shape and merely lies
    // down or stands up.
    BnkBorderAspectRatio->SetAspectRatio(wide ? 2.25 : 0.44444445);
    controller_->LibARCamera->TargetPositionChecker.CamRotZ = wide ? 0 : 90;
  }
  BnkIcon->SetEulerAngles({0, 0, wide ? 90.0F : 0.0F});
  BnkIcon->SetLocalScale(wide ? 1.2F : 1.0F);
  CameraCloseButton->SetAnchoredX(-safeArea.Right);
  StatusBarUiMover::InitAll();
}

void DetectSceneImposer::OnStart() { Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting); }

}  // namespace valmora
