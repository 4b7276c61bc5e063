// The capture sequence: the straight photo, its pre-check, the tilted photo, and the start of the analysis.
#pragma once

#include "signcheck-screens/camera/custom_camera_source.h"
#include "signcheck-screens/capture/modification_warning.h"
#include "signcheck-screens/capture/sign_checker.h"

namespace valmora {

namespace TestImage {
// The straight (`legal`) or tilted test photo of a checkable front; null for any other side.
QImage GetBnkTexture(int value, int side, bool legal);
}  // namespace TestImage

class MiniCam : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* capturePos1Button MEMBER CapturePos1Button)
  Q_PROPERTY(valmora::Node* capturePos2Button MEMBER CapturePos2Button)
  Q_PROPERTY(valmora::Node* resetButton MEMBER ResetButton)
  Q_PROPERTY(valmora::RawImage* editorPreview MEMBER EditorPreview)
  Q_PROPERTY(valmora::SignChecker* signChecker MEMBER checker_)
  Q_PROPERTY(valmora::SignCheckerUI* signCheckerUI MEMBER ui_)
  Q_PROPERTY(valmora::ModificationWarning* bnkModificationChecker MEMBER pre_check_)
  Q_PROPERTY(valmora::CustomCameraSource* customCameraSource MEMBER camera_)

 public:
  Q_INVOKABLE void CapturePhotoInFirstPosition();
  Q_INVOKABLE void CapturePhotoInSecondPosition();
  Q_INVOKABLE void ResetButtonClick();
  // Take the selected note's test photos in place of the camera's.
  Q_INVOKABLE void ScanDebugImageInFrontPosition() { OnFirstPhoto(ScanTestPhoto(true)); }
  Q_INVOKABLE void ScanDebugImageInSecondPosition() { OnSecondPhoto(ScanTestPhoto(false)); }

 protected:
  void Start() override;

 private:
  using Frame = SignCheckerUI::Frame;

  // Shows a frame with its capture button.
  void Enter(Frame frame);
  void OnFirstPhoto(cv::Mat photo);
  void OnSecondPhoto(cv::Mat photo);
  void StopWaitingForPhoto();
  cv::Mat ScanTestPhoto(bool straight);

  Node *CapturePos1Button = nullptr, *CapturePos2Button = nullptr, *ResetButton = nullptr;
  RawImage* EditorPreview = nullptr;
  SignChecker* checker_ = nullptr;
  SignCheckerUI* ui_ = nullptr;
  ModificationWarning* pre_check_ = nullptr;
  CustomCameraSource* camera_ = nullptr;
  cv::Mat photoPos1;  // Kept until the second photo comes; both then belong to the worker.
};

}  // namespace valmora
