// The test screen of the external camera, which reports each photo in the log.
#pragma once

#include "signcheck-screens/camera/custom_camera_source.h"

namespace valmora {

class CustomCameraSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CustomCameraSource* customCameraSource MEMBER source_)
  Q_PROPERTY(valmora::RawImage* photoImage MEMBER PhotoImage)

 public:
  Q_INVOKABLE void OnBackClick();

 protected:
  void Start() override { source_->jpgPhotoCallback.Subscribe(this, OnPhoto); }
  void Update() override;

 private:
  static void OnPhoto(const cv::Mat& photo);

  CustomCameraSource* source_ = nullptr;
  RawImage* PhotoImage = nullptr;
};

}  // namespace valmora
