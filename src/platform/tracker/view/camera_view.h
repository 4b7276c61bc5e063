// The tracker in a scene: a session with its preview, and the phone's camera as its frame source.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/raw_image.h"
#include "platform/tracker/ar_session.h"
#include "platform/tracker/camera/camera_device.h"

namespace valmora {

tracker::DisplayRotation CurrentDisplayRotation();

// Owns a session and covers its node with the session's newest frame, turned as the screen is.
class CameraView : public Component {
  Q_OBJECT
  QML_ELEMENT
  // Off, the session only passes frames on.
  Q_PROPERTY(bool tracking MEMBER tracking_)
  // Centred on the node, and shown from the first frame on; a template can lay things over it.
  Q_PROPERTY(valmora::RawImage* picture MEMBER picture_)

 public:
  const std::shared_ptr<tracker::ARSession>& Session();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(const tracker::CameraImage& image);
  void Fit();

  bool tracking_ = true;
  RawImage* picture_ = nullptr;
  std::shared_ptr<tracker::ARSession> session_;
  tracker::CameraImage shown_;
};

// Feeds a view's session from the host's camera while its scene runs and the application is not paused.
class CameraDeviceSource : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CameraView* view MEMBER View)
  Q_PROPERTY(bool torchOn READ IsTorchOn NOTIFY torchChanged)

 public:
  void SetTorch(bool on);
  bool IsTorchOn() const { return device_ && device_->IsTorchOn(); }

  CameraView* View = nullptr;
  Event<> OnDeviceOpened;

 signals:
  void torchChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override { paused ? OnDisable() : OnEnable(); }

 private:
  std::optional<tracker::CameraDevice> device_;
};

}  // namespace valmora
