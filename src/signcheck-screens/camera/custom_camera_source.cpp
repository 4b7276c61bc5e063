/*
 * Drives the host's external camera through the bridge and turns its callbacks into tracker frames
 * and decoded photos. Start connects the view's sink and calls Open; the permission answer then
 * creates the camera handle and both callbacks, and starts the camera if the component is active.
 * Preview frames go to the sink on the camera's thread, while photos pass through Guarded to
 * OnPhoto, which raises one of the two events. The handle is empty until permission is granted and
 * after Close, so calls on it are tested first.
 */
#include "signcheck-screens/camera/custom_camera_source.h"

#include <opencv2/core.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/device/screen.h"
#include "signcheck-screens/camera/photo_decoding.h"

namespace valmora {
namespace {

constexpr char kCameraClass[] = "com.example.externalcamera.ExternalCameraSample";

// The camera's callback interface, for frames and photos alike.
HostObject CameraCallback(std::function<void(const HostObject& data)> action) {
  // One callback method serves both uses; a call without arguments passes on an empty HostObject.
  const auto forward = [action = std::move(action)](const QVariantList& arguments) {
    action(arguments.value(0).value<HostObject>());
  };
  return HostObject({QString(kCameraClass) + "$Callback", {{"onPreviewFrame", Bridge::Procedure(forward)}}});
}

}  // namespace

void CustomCameraSource::Open() {
  willOpen = true;
  const auto answer = static_cast<Bridge::Permission>(
      Bridge::Class(Bridge::kRuntimePermissions).Call<int>("requestPermission", "android.permission.CAMERA"));
  // Queued, so the answer is handled after the current call has returned. A Close in between
  // clears willOpen, and the answer is then dropped.
  const auto deliver = [this, answer] { Guarded(this, [&] { OnPermissionAnswer(answer); }); };
  QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

void CustomCameraSource::Close() {
  Log::Info("CustomCameraSource Close");
  willOpen = false;
  // Must come before the handle is cleared, since StopCamera sends nothing through an empty one
  // and the preview would go on using this object.
  StopCamera();
  externalCamera = {};
  Connect(nullptr);
}

void CustomCameraSource::TakePhoto() {
  if (externalCamera) return externalCamera.Call("takepicture");
  Log::Warning("CustomCameraSource TakePhoto: the camera is not open");
  OnPhotoFailed.Raise();
}

void CustomCameraSource::Start() {
  Connect(view_->Session()->Sink());
  Open();
}

void CustomCameraSource::OnEnable() {
  Log::Info("CustomCameraSource OnEnable");
  Resume();
}

void CustomCameraSource::OnDisable() {
  Log::Info("CustomCameraSource OnDisable");
  Pause();
  StopCamera();
}

void CustomCameraSource::OnApplicationPause(bool paused) {
  Log::Info(Format("CustomCameraSource OnApplicationPause {0}", paused ? "True" : "False"));
  // Stopping keeps willOpen and the handle; coming back runs the whole opening again, permission
  // included, and replaces the handle.
  paused ? StopCamera() : Open();
}

void CustomCameraSource::OnPermissionAnswer(Bridge::Permission answer) {
  if (!willOpen) return;
  if (answer != Bridge::Permission::Granted)
    return Log::Warning("CustomCameraSource has no camera permission");
  // A camera that still runs reads the handle that is replaced here.
  if (externalCamera) externalCamera.Call("stop");
  externalCamera = Bridge::New(kCameraClass);
  externalCamera.Call("open");
  // A plain `this` is enough here because "stop" ends the thread that calls it. A photo can still
  // arrive after the component is gone, hence the QPointer below.
  cameraCallback = CameraCallback([this](const HostObject& data) { OnPreviewFrame(data); });
  photoCallback = CameraCallback([self = QPointer(this)](const HostObject& data) {
    if (self) Guarded(self, [&] { self->OnPhoto(data); });
  });
  // The component may have been disabled while the answer was queued; the camera is then open but
  // not started.
  if (IsActiveAndEnabled()) StartCamera();
}

void CustomCameraSource::StartCamera() {
  Log::Info("CustomCameraSource StartCamera");
  if (externalCamera) externalCamera.Call("start", cameraCallback, photoCallback);
}

void CustomCameraSource::StopCamera() {
  Log::Info("CustomCameraSource StopCamera");
  if (externalCamera) externalCamera.Call("stop");
}

void CustomCameraSource::OnPreviewFrame(const HostObject& data) const {
  if (!Sink()) return Log::Info("CustomCameraSource CameraCallback sink == null");
  const auto buffer = data.Get<HostObject>("Buffer");
  // Keeps the host buffer and its bytes alive for as long as the frame is held, because the span
  // below only points into them.
  const auto held =
      std::make_shared<std::pair<HostObject, QByteArray>>(buffer, buffer.Call<QByteArray>("array"));
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(held->second.constData()), held->second.size());
  const auto format = static_cast<tracker::PixelFormat>(externalCamera.Call<int>("getPixelFormat"));

  const auto parameters = data.Get<HostObject>("camParams");
  const cv::Size size(parameters.Call<int>("getWidth"), parameters.Call<int>("getHeight"));
  const auto type = static_cast<tracker::CameraType>(parameters.Call<int>("getCameraType"));
  // The factor turns nanoseconds into seconds: 2500000000 becomes 2.5.
  Deliver(
      {{size.width, size.height, format, bytes, held},
       tracker::CameraParameters::WithDefaultIntrinsics(size, type, parameters.Call<int>("getOrientation")),
       static_cast<double>(parameters.Call<qint64>("getTimestamp")) * 1e-9});
}

void CustomCameraSource::OnPhoto(const HostObject& data) {
  // Without a sink the request still gets its answer, as a failure.
  if (!Sink()) return OnPhotoFailed.Raise();
  cv::Mat photo = DecodePhoto(data.Get<QByteArray>("Buffer"), data.Get<int>("BufferLength"));
  if (photo.empty()) {
    Log::Warning("CustomCameraSource: the photo does not decode");
    return OnPhotoFailed.Raise();
  }
  // The half turn keeps width and height, so a 4000x3000 photo stays 4000x3000.
  if (Screen::Orientation() == ScreenOrientation::LandscapeRight) cv::rotate(photo, photo, cv::ROTATE_180);
  jpgPhotoCallback.Raise(photo);
}

}  // namespace valmora
