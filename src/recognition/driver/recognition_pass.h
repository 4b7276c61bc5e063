// One recognition pass: from the tracked target, through the pose gate, to the front end's answer.
#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "platform/tracker/camera/camera_image.h"
#include "platform/tracker/world_pose.h"
#include "recognition/detection/banknote_detect.h"
#include "recognition/driver/target_position_checker.h"

namespace valmora {

// What the main thread knew when it started the pass.
struct PassSnapshot {
  std::optional<LibARTarget> target;
  TargetPositionChecker gate;
  tracker::DisplayRotation orientation = tracker::DisplayRotation::LandscapeLeft;
};

// Owns all that its passes use. They run one after another.
class RecognitionPass {
 public:
  using ImageSource = std::function<std::optional<tracker::CameraImage>()>;
  // Judges the full-size frame, in which the note is upright.
  using FrontEnd = std::function<BanknoteDetectResult(const cv::Mat& frame, const LibARTarget& target)>;

  // Without a `front_end` the frame goes to FindBanknoteModification.
  explicit RecognitionPass(ImageSource images, FrontEnd front_end = {});

  // Throws what the front end throws: for a missing library or model, for example.
  BanknoteDetectResult DetectBanknoteTask(const PassSnapshot& snapshot);

  // The camera's frame with the note upright; empty when there is none.
  cv::Mat GetMat(const TargetPositionResult& pose, tracker::DisplayRotation orientation);

  BanknoteDetectResult FindBanknoteModification(const cv::Mat& frame, const LibARTarget& target);

 private:
  cv::Mat TakeFrame();

  ImageSource images_;
  FrontEnd front_end_;
  BanknoteDetect banknote_detect_;
  std::mutex ArCameraImageMutex;
  std::optional<tracker::CameraImage> ArCameraImage;
};

}  // namespace valmora
