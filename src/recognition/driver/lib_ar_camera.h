// The recognition driver: turns the tracker's targets into a stream of answers, one background pass at a
// time.
//
//   LibArCamera driver(session);
//   driver.ResultHandler = [this](const BanknoteDetectResult& result) { ... };
//   driver.Update(frame_seconds, orientation);  // Once a frame.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tracker/ar_session.h"
#include "recognition/driver/recognition_pass.h"

namespace valmora {

// Belongs to the main thread, which it never makes wait. It may be destroyed during a pass: the pass ends on
// its own and its result is dropped.
class LibArCamera {
 public:
  // Adds the image target of every note to the session.
  explicit LibArCamera(std::shared_ptr<tracker::ARSession> session, RecognitionPass::FrontEnd front_end = {});
  ~LibArCamera();

  // Updates the session. From 100 ms after the start it also hands on the result of a pass that has ended
  // and starts the next. A pass that fails has no result; its error is logged unless it repeats the last.
  void Update(double frame_seconds, tracker::DisplayRotation orientation);

  void StartAR() { is_recognize_ = true; }
  void StopAR() { is_recognize_ = false; }

  void OnTargetFound(const LibARTarget& target) { current_finded_target_ = &target; }
  // Whichever target was lost.
  void OnTargetLost() { current_finded_target_ = nullptr; }
  void OnDetectResult(const BanknoteDetectResult& result) const;

  void UpdateDebugText(const std::string& line) { DebugText += line + '\n'; }
  void ClearClick() { DebugText.clear(); }

  // Called from Update. It must not destroy the driver.
  std::function<void(const BanknoteDetectResult&)> ResultHandler;
  valmora::TargetPositionChecker TargetPositionChecker;
  std::string DebugText;

 private:
  class SceneTarget;

  void CopyPoses();
  void HandOnResult();
  void StartPass(tracker::DisplayRotation orientation);

  std::shared_ptr<tracker::ARSession> session_;
  std::shared_ptr<RecognitionPass> pass_;
  std::vector<std::unique_ptr<SceneTarget>> targets_;
  const LibARTarget* current_finded_target_ = nullptr;
  double seconds_to_start_ = 0.1;
  bool is_recognize_ = false;

  struct Outcome {
    std::optional<BanknoteDetectResult> result;
    std::string error;
  };
  std::future<Outcome> detect_task_;
  std::string last_error_;
};

}  // namespace valmora
