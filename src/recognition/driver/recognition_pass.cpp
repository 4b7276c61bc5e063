/*
 * Carries a pass from the snapshot to an answer: the target is checked first, then the pose, and
 * only then is a camera frame taken, turned upright and judged. Each check returns early, so the
 * costly steps run last. The frame comes through TakeFrame, whose mutex guards the stored camera
 * image.
 */
#include "recognition/driver/recognition_pass.h"

#include <chrono>
#include <opencv2/imgproc.hpp>

#include "recognition/driver/camera_image_to_mat.h"

namespace valmora {
namespace {

using tracker::DisplayRotation;

// The two landscape layouts are half a turn apart, so LandscapeRight inverts the answer: a note
// reversed on screen is upright in the frame. Other orientations leave the frame as it is.
bool IsUpsideDownInFrame(bool reversed_on_screen, DisplayRotation orientation) {
  switch (orientation) {
    case DisplayRotation::Portrait:
    case DisplayRotation::LandscapeLeft:
      return reversed_on_screen;
    case DisplayRotation::LandscapeRight:
      return !reversed_on_screen;
    default:
      return false;
  }
}

}  // namespace

RecognitionPass::RecognitionPass(ImageSource images, FrontEnd front_end)
    : images_(std::move(images)), front_end_(std::move(front_end)) {}

BanknoteDetectResult RecognitionPass::DetectBanknoteTask(const PassSnapshot& snapshot) {
  const auto start = std::chrono::steady_clock::now();
  if (!snapshot.target) return BanknoteDetectResult::Empty("Current Target is empty");
  const LibARTarget& target = *snapshot.target;

  BanknoteDetectResult result;
  // Comes before the gate, so such a note is answered in a bad pose too.
  if (BanknoteDetect::IsSkipDetectForBanknote(target.Banknote())) {
    result = BanknoteDetectResult::ByBanknote(target.Banknote());
  } else {
    const TargetPositionResult pose = snapshot.gate.CheckTargetPosition(target.GetPosition());
    if (!pose.IsBnkInAvailablePosition)
      return {.BanknoteFoundInNotGoodPosition = true, .FindedTarget = target};
    const cv::Mat frame = GetMat(pose, snapshot.orientation);
    if (frame.empty()) return BanknoteDetectResult::Empty("image == null");
    result = front_end_ ? front_end_(frame, target) : FindBanknoteModification(frame, target);
    // Counts from the top of the pass, so the gate, the capture and the turning are included.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    result.ExecutionTime = elapsed.count();
  }
  result.FindedTarget = target;
  return result;
}

cv::Mat RecognitionPass::GetMat(const TargetPositionResult& pose, DisplayRotation orientation) {
  cv::Mat frame = TakeFrame();
  if (!frame.empty() && IsUpsideDownInFrame(pose.IsBnkInRevercePosition, orientation)) {
    cv::rotate(frame, frame, cv::ROTATE_180);
  }
  return frame;
}

cv::Mat RecognitionPass::TakeFrame() {
  // Held through the conversion as well, because that still reads the stored image.
  const std::scoped_lock lock(ArCameraImageMutex);
  ArCameraImage = images_();
  if (!ArCameraImage) return {};
  return CameraImageToMat::ConvertImageToMat(CameraImageToMat::ConvertImageToBytes(*ArCameraImage),
                                             ArCameraImage->width, ArCameraImage->height,
                                             ArCameraImage->format);
}

BanknoteDetectResult RecognitionPass::FindBanknoteModification(const cv::Mat& frame,
                                                               const LibARTarget& target) {
  cv::Mat square;
  // Squeezes the frame to a square without keeping its proportions. It writes to a new matrix, so
  // the detector also gets the full-size RGB frame unchanged.
  cv::resize(frame, square, {kDetectorFrameSide, kDetectorFrameSide});
  cv::cvtColor(square, square, cv::COLOR_RGB2BGR);
  return banknote_detect_.DetectBanknote(square, frame, target);
}

}  // namespace valmora
