/*
 * Leads the user through two photos of a note, with Enter as the one place that switches between
 * the steps. The first photo is pre-checked and kept in photoPos1; the second goes with it to
 * CheckSign. A failed photo request enables the buttons again in the same step, while a failed
 * pre-check waits for its warning to close, which starts over through ResetButtonClick.
 */
#include "signcheck-screens/capture/mini_cam.h"

#include "foundation/files/texture_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "recognition/screens/result/picture_to_mat.h"

namespace valmora {

QImage TestImage::GetBnkTexture(int value, int side, bool legal) {
  // Only side 1 of a listed value has pictures; 2000 tilted gives "Image/TestBnkPhotos/2000/pos2".
  if (side != 1 || std::ranges::count(kCheckableNotes, value, &CheckableNote::value) == 0) return {};
  return TextureManager::GetTexture(QString("Image/TestBnkPhotos/%1/pos%2").arg(value).arg(legal ? 1 : 2));
}

void MiniCam::CapturePhotoInFirstPosition() {
  CapturePos1Button->setEnabled(false);
  if (!checker_->IsNeedTwoPositionsForScan()) return;
  Log::Info("Start CapturePhoto 1");
  // Subscribed before the request, because TakePhoto can raise OnPhotoFailed within the call, and
  // StopWaitingForPhoto must then find the subscription to remove.
  camera_->jpgPhotoCallback.Subscribe(this, &MiniCam::OnFirstPhoto);
  camera_->TakePhoto();
}

void MiniCam::CapturePhotoInSecondPosition() {
  CapturePos2Button->setEnabled(false);
  Log::Info("Start CapturePhoto 2");
  camera_->jpgPhotoCallback.Subscribe(this, &MiniCam::OnSecondPhoto);
  camera_->TakePhoto();
}

void MiniCam::ResetButtonClick() {
  Enter(Frame::Straight);
  photoPos1.release();
  if (ui_->IsDebug()) ui_->ClearDebugPhotos();
  ui_->ResetDebugTexts();
}

void MiniCam::Start() {
  if (!checker_->CanCheck()) return Enter(Frame::None);
  pre_check_->OnClosed.Subscribe(this, &MiniCam::ResetButtonClick);
  camera_->OnPhotoFailed.Subscribe(this, &MiniCam::StopWaitingForPhoto);
  ResetButtonClick();
}

void MiniCam::Enter(Frame frame) {
  // Comes first so that no photo handler from the previous step stays subscribed and both buttons
  // can be pressed again.
  StopWaitingForPhoto();
  CapturePos1Button->SetActive(frame == Frame::Straight);
  CapturePos2Button->SetActive(frame == Frame::Tilted);
  ResetButton->SetActive(frame == Frame::None && ui_->IsDebug());
  ui_->ShowFrame(frame);
}

void MiniCam::OnFirstPhoto(cv::Mat photo) {
  Log::Info(Format("CapturePhoto 1 on photo: {0}x{1}", photo.cols, photo.rows));
  const bool passed = pre_check_->Checker.CheckBnkModification(photo, checker_->CurrentBnkNominal);
  // A rejected photo is not kept, and neither capture button is shown until a reset.
  photoPos1 = passed ? std::move(photo) : cv::Mat();
  Enter(passed ? Frame::Tilted : Frame::None);
}

void MiniCam::OnSecondPhoto(cv::Mat photo) {
  // Both photos are handed over; when the check does not start, the sequence begins again with the
  // straight photo.
  if (checker_->CheckSign(std::move(photoPos1), std::move(photo))) {
    Enter(Frame::None);
  } else {
    ResetButtonClick();
  }
}

void MiniCam::StopWaitingForPhoto() {
  camera_->jpgPhotoCallback.Unsubscribe(this);
  CapturePos1Button->setEnabled(true);
  CapturePos2Button->setEnabled(true);
}

cv::Mat MiniCam::ScanTestPhoto(bool straight) {
  const CheckableNote* note = ui_->SelectedNote();
  // With no note selected, the 1000 test photos are used.
  const QImage picture = TestImage::GetBnkTexture(note ? note->value : 1000, 1, straight);
  EditorPreview->SetTexture(picture);
  EditorPreview->SetActive(true);
  return OpenCvUtils::GetOpenCVMat(picture);
}

}  // namespace valmora
