// The host's external camera as a frame source: a live preview, and full photos on request.
#pragma once

#include "platform/engine/device/bridge.h"
#include "platform/tracker/view/camera_view.h"

namespace valmora {

class CustomCameraSource : public Component, public tracker::FrameSource {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CameraView* view MEMBER view_)

 public:
  void Open() override;
  void Close() override;

  // Exactly one of the two events answers it, on the main thread.
  Q_INVOKABLE void TakePhoto();
  // RGB, upright in either landscape.
  Event<cv::Mat> jpgPhotoCallback;
  Event<> OnPhotoFailed;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Close(); }
  void OnApplicationPause(bool paused) override;

 private:
  void OnPermissionAnswer(Bridge::Permission answer);
  void StartCamera();
  void StopCamera();
  // On the camera's thread, which "stop" ends.
  void OnPreviewFrame(const HostObject& data) const;
  void OnPhoto(const HostObject& data);

  CameraView* view_ = nullptr;
  bool willOpen = false;
  HostObject externalCamera, cameraCallback, photoCallback;
};

}  // namespace valmora
