/*
 * Takes a still picture through the tracker and then through one recognition pass. Recognise()
 * stores the frame in `image_`, from which the pass fetches it through a callback, and hands over
 * the target and the camera's pose in a snapshot. When the tracker finds nothing, the pass still
 * runs, on a snapshot without a target.
 */
#include "evaluate/still_recogniser.h"

#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "platform/tracker/finder.h"
#include "recognition/driver/image_targets.h"
#include "recognition/hog_rules/bnk_detect.h"

namespace valmora {

// The callback captures `this`, so the pass gets the current `image_` at each call and the object
// must stay at its address.
StillRecogniser::StillRecogniser(RecognitionPass::FrontEnd front_end)
    : index_(tracker::TargetIndex::Load()), pass_([this] { return image_; }, std::move(front_end)) {
  if (!index_) throw std::runtime_error("The tracker has no index");
}

BanknoteDetectResult StillRecogniser::Recognise(const cv::Mat& picture) {
  cv::Mat rgb;
  cv::cvtColor(picture, rgb, cv::COLOR_BGR2RGB);
  // Must precede the pass, which would otherwise read the previous picture. The tracker below
  // searches the BGR original.
  image_ = tracker::CameraImage::Wrap(rgb, tracker::PixelFormat::RGB888);

  PassSnapshot snapshot;
  if (const auto sighting = tracker::Find(*index_, picture)) {
    const Banknote note = NoteOfTarget(sighting->target);
    const auto camera =
        CameraPoseOf(*sighting, tracker::CameraParameters::WithDefaultIntrinsics(picture.size()));
    snapshot.target = LibARTarget{note.Nominal, note.Modification, note.Side};
    snapshot.gate.CameraPosition = camera.position;
    snapshot.gate.CameraEulerAngles = camera.euler_angles;
  }
  try {
    return pass_.DetectBanknoteTask(snapshot);
  } catch (const std::exception& error) {
    // The target is kept, so the caller still learns what the tracker found.
    return {.DebugText = error.what(), .FindedTarget = snapshot.target};
  }
}

BanknoteDetectResult ByCascades(const cv::Mat& frame, const LibARTarget& target) {
  return BnkDetect().FindBanknoteModification(frame, target);
}

std::string ReasonOf(const BanknoteDetectResult& result) {
  return result.BanknoteFoundInNotGoodPosition ? "Not in a good position" : result.DebugText;
}

}  // namespace valmora
