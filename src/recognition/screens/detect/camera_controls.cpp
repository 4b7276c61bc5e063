/*
 * Keeps the torch in step with the camera session and applies the aspect ratio that the host
 * sends. The torch depends on two flags, the wish to have it always on and the pause, so a wish
 * made during a pause is carried out by ResumeCamera.
 */
#include "recognition/screens/detect/camera_controls.h"

#include "foundation/android/host_messages.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

// Acts on the device at once and leaves the flags alone, so a torch lit only this way stays dark
// after a pause and resume.
void CameraController::ActivateTorchMode() {
  Log::Info("CameraController ActivateTorchMode");
  CameraDevice->SetTorch(true);
}

void CameraController::DeactivateTorchMode() {
  Log::Info("CameraController DeActivateTorchMode");
  CameraDevice->SetTorch(false);
}

void CameraController::SetTorchModeAlwaysOn() {
  IsTorchModeAlwaysOn = true;
  if (!IsPauseTorchMode) ActivateTorchMode();
}

void CameraController::PauseCamera() {
  Log::Info("CameraController PauseCamera");
  // From here on SetTorchModeAlwaysOn only records the wish and does not light the torch of a
  // paused camera.
  IsPauseTorchMode = true;
  CameraDevice->View->Session()->Pause();
  DeactivateTorchMode();
}

void CameraController::ResumeCamera() {
  Log::Info("CameraController ResumeCamera");
  IsPauseTorchMode = false;
  CameraDevice->View->Session()->Resume();
  if (IsTorchModeAlwaysOn) ActivateTorchMode();
}

void CameraController::Start() {
  CameraDevice->OnDeviceOpened.Subscribe(this, &CameraController::CameraDeviceOpened);
}

void CameraController::OnApplicationPause(bool pause) {
  Log::Info(Format("CameraController OnApplicationPause {0}", pause ? "True" : "False"));
  // When the application returns, the torch is lit again only if the device has been opened and
  // the camera was not paused by PauseCamera.
  if (!pause && DeviceOpened && !IsPauseTorchMode && IsTorchModeAlwaysOn) ActivateTorchMode();
}

void CameraController::CameraDeviceOpened() {
  Log::Info("CameraController CameraDeviceOpened");
  DeviceOpened = true;
}

void CameraAspectRatioChange::SetCameraAspectRatio(const QString& screenSize) {
  const std::string head = "CaneraAspectRatioChange. SetCameraAspectRatio";
  Log::Info(head + ": " + screenSize.toStdString());
  const std::optional<QSize> size = HostMessages::ReadScreenSize(screenSize);
  if (!size) return;

  // Width over height, so 1080:2400 gives 0.45.
  const float aspect = static_cast<float>(size->width()) / static_cast<float>(size->height());
  Log::Info(head + Format(". w={0} h={1} aspect={2}", size->width(), size->height(), aspect));
  if (Scene* camera = SceneManager::ActiveScene()) {
    camera->SetCameraAspect(aspect);
  } else {
    Log::Info(head + ". Camera not found");
  }
}

// Without this the node would go with its scene, and later messages of the host would find no
// receiver.
void CameraAspectRatioChange::Awake() { SceneManager::DontDestroyOnLoad(GetNode()); }

}  // namespace valmora
