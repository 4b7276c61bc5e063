// Recognises single pictures with the application's own parts: a cold tracker, the pose gate and one pass.
#pragma once

#include <memory>
#include <opencv2/core/mat.hpp>

#include "platform/tracker/target_index.h"
#include "recognition/driver/recognition_pass.h"

namespace valmora {

class StillRecogniser {
 public:
  // Throws when the tracker's index is not among the packaged data.
  explicit StillRecogniser(RecognitionPass::FrontEnd front_end = {});

  // `picture` is 8-bit BGR, as a camera held in left landscape sees it. A pass that fails has its error as
  // the result's text.
  BanknoteDetectResult Recognise(const cv::Mat& picture);

 private:
  std::shared_ptr<const tracker::TargetIndex> index_;
  tracker::CameraImage image_;
  RecognitionPass pass_;
};

// The front end that puts the cascade-only path in the detector's place.
BanknoteDetectResult ByCascades(const cv::Mat& frame, const LibARTarget& target);

// The text of the result, or a word on its pose, for which it has none.
std::string ReasonOf(const BanknoteDetectResult& result);

}  // namespace valmora
