// Small components around the cameras: the torch and pause switch, the host's aspect message, and a marker.
#pragma once

#include "foundation/model/banknote.h"
#include "platform/tracker/view/camera_view.h"

namespace valmora {

// Name it after the camera device, so that a resume finds the device open again.
class CameraController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CameraDeviceSource* cameraDevice MEMBER CameraDevice)

 public:
  Q_INVOKABLE void ActivateTorchMode();
  Q_INVOKABLE void DeactivateTorchMode();
  // The torch is to be lit whenever the camera runs. Switching that off leaves a lit torch lit.
  Q_INVOKABLE void SetTorchModeAlwaysOn();
  Q_INVOKABLE void SetTorchModeAlwaysOff() { IsTorchModeAlwaysOn = false; }

  Q_INVOKABLE void PauseCamera();
  Q_INVOKABLE void ResumeCamera();

 protected:
  void Start() override;
  void OnApplicationPause(bool pause) override;

 private:
  void CameraDeviceOpened();

  CameraDeviceSource* CameraDevice = nullptr;
  bool DeviceOpened = false;
  bool IsPauseTorchMode = false;
  bool IsTorchModeAlwaysOn = false;
};

// Outlives every scene.
class CameraAspectRatioChange : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The host's message: a width and a height joined by a colon. Any other text changes nothing.
  Q_INVOKABLE void SetCameraAspectRatio(const QString& screenSize);

 protected:
  void Awake() override;
};

// Marks a node with the note that it stands for.
class CurrentBanknoteBehaviour : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int banknoteType MEMBER banknote_type_)

 public:
  BanknoteTypes BanknoteType() const { return static_cast<BanknoteTypes>(banknote_type_); }

 private:
  int banknote_type_ = 0;
};

}  // namespace valmora
