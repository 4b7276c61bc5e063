/*
 * Runs the tracking session and shows its latest camera image, turned and scaled to suit the
 * display. CameraDeviceSource supplies the images: it acquires a camera through the bridge and
 * connects the device to the sink of the session that the view owns. The session is made on first
 * use, so either side may ask for it first.
 */
#include "platform/tracker/view/camera_view.h"

#include <opencv2/imgproc.hpp>

#include "platform/engine/device/bridge.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

tracker::DisplayRotation CurrentDisplayRotation() {
  using enum tracker::DisplayRotation;
  // A window can be given the other shape while rotation is blocked. The layout follows the shape.
  const bool wide = Viewport::Instance().IsWide();
  // When the shape and the reported orientation disagree, the shape decides: a wide window on a
  // screen reported as portrait gives LandscapeLeft.
  if (wide != IsLandscape(Screen::Orientation())) return wide ? LandscapeLeft : Portrait;
  // In the order of ScreenOrientation.
  constexpr tracker::DisplayRotation kRotations[] = {Portrait, PortraitUpsideDown, LandscapeLeft,
                                                     LandscapeRight};
  // Subtracting Portrait makes the index start at 0, so the orientation must be one of these four.
  return kRotations[static_cast<int>(Screen::Orientation()) - static_cast<int>(ScreenOrientation::Portrait)];
}

const std::shared_ptr<tracker::ARSession>& CameraView::Session() {
  // `tracking_` is read just here, so changing it later does not affect an existing session.
  if (!session_) {
    session_ = std::make_shared<tracker::ARSession>(tracking_ ? tracker::TargetIndex::PackagedFile() : "");
  }
  return session_;
}

void CameraView::Awake() { Session(); }

void CameraView::Update() {
  session_->SetDisplayRotation(CurrentDisplayRotation());
  session_->Update();
  const std::optional<tracker::InputFrame> frame = session_->LatestInput();
  // Compares the address of the bytes, not their contents, which spares converting the same image
  // again.
  if (frame && frame->image.IsValid() && frame->image.bytes.data() != shown_.bytes.data()) Show(frame->image);
  // Runs without a new image too, because the window or the rotation may have changed since the
  // last one.
  if (shown_.IsValid()) Fit();
}

void CameraView::Show(const tracker::CameraImage& image) {
  shown_ = image;
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  // Wraps the QImage's own memory. The size and type already suit cvtColor's output, so it writes
  // straight into the picture; otherwise it would allocate a buffer of its own and leave the
  // picture unfilled.
  cv::Mat pixels(image.height, image.width, CV_8UC4, picture.bits());
  cv::cvtColor(image.ToRgb(), pixels, cv::COLOR_RGB2BGRA);
  picture_->SetTexture(picture);
  picture_->SetActive(true);
}

void CameraView::Fit() {
  const int turn = static_cast<int>(CurrentDisplayRotation());
  const bool sideways = turn % 180 != 0;
  // The picture is turned after it is sized, so a quarter turn needs the view's sides swapped
  // first. An image of 1280 by 720 in a view of 720 by 1280 then fits exactly.
  const QSizeF view = sideways ? GetNode()->size().transposed() : GetNode()->size();
  const QSizeF covering = QSizeF(shown_.width, shown_.height).scaled(view, Qt::KeepAspectRatioByExpanding);
  picture_->SetSizeDelta({covering.width(), covering.height()});
  picture_->SetEulerAngles({0, 0, static_cast<float>(-turn)});

  // A camera whose aspect is not the screen's is stretched across it.
  const float screen_aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // A screen aspect of 2 with a camera aspect of 1.6 gives 1.25. The scale applies to the
  // picture's own axes, so when it lies sideways the screen's width is its y.
  const float stretch = screen_aspect / SceneManager::ActiveScene()->CameraAspect();
  picture_->SetLocalScale({sideways ? 1 : stretch, sideways ? stretch : 1, 1});
}

void CameraDeviceSource::SetTorch(bool on) {
  if (device_) device_->SetTorch(on);
  emit torchChanged();
}

void CameraDeviceSource::OnEnable() {
  const auto source = Bridge::Class(Bridge::kCameraService).Call<QStringList>("acquire");
  // The session keeps this callback and may outlive the source; the QPointer turns null when the
  // source is destroyed.
  View->Session()->DeviceOpened = [self = QPointer(this)] {
    if (self) self->OnDeviceOpened.Raise();
  };
  // value() gives an empty string where the list is too short, instead of reading past its end.
  device_.emplace(tracker::FeedSource{source.value(0).toStdString(), source.value(1).toStdString()});
  // The sink and the callback are in place before the device opens, so nothing it delivers early
  // is missed.
  device_->Connect(View->Session()->Sink());
  device_->Open();
}

void CameraDeviceSource::OnDisable() {
  // The device goes before the service is released, the reverse of the order in OnEnable.
  device_.reset();
  emit torchChanged();
  Bridge::Class(Bridge::kCameraService).Call("release");
}

}  // namespace valmora
