/*
 * Drives recognition from the main thread, once a frame. Update refreshes the session, copies its
 * poses, hands on a finished pass's result and starts the next pass with a snapshot of the current
 * state. The pass runs on the background thread and reports through a future, so the two threads
 * share no driver fields.
 */
#include "recognition/driver/lib_ar_camera.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/ticks.h"
#include "recognition/driver/background_thread.h"
#include "recognition/driver/camera_image_to_mat.h"
#include "recognition/driver/image_targets.h"

namespace valmora {
namespace {

std::string NoteText(const BanknoteDetectResult& result) {
  return result.FindedBanknote ? result.FindedBanknote->GetBnkFullName() : "";
}

// Runs on the background thread, as part of the pass.
void LogPass(const BanknoteDetectResult& result) {
  const auto& [pos, rot] = result.TargetPosition;
  Log::Info(Format(
      "{0}: DetectBanknoteTaskResult: {1}; {2}; {3}; {4}; {5}; {6} ms.", TicksNow(), NoteText(result),
      result.FindedTarget ? TargetText(result.FindedTarget->Banknote()) : "",
      result.BanknoteFoundInNotGoodPosition ? "True" : "False",
      Format("({0}, {1}, {2}) ({3}, {4}, {5}, {6})", pos[0], pos[1], pos[2], rot[0], rot[1], rot[2], rot[3]),
      result.DebugText, result.ExecutionTime));
}

}  // namespace

// Gives the driver the address of its own Target. That address stays valid while targets_ grows,
// because the vector holds pointers to the targets.
class LibArCamera::SceneTarget final : public ArBanknoteTarget {
 public:
  SceneTarget(LibArCamera& driver, const Banknote& note)
      : ArBanknoteTarget(driver.session_, note), driver_(driver) {}

 private:
  void OnFound() override {
    ArBanknoteTarget::OnFound();
    driver_.OnTargetFound(Target);
  }

  void OnLost() override {
    ArBanknoteTarget::OnLost();
    driver_.OnTargetLost();
  }

  LibArCamera& driver_;
};

// The image source captures the session, not the driver, so a pass can finish after the driver is
// gone. It copies session_ because the parameter has already been moved from.
LibArCamera::LibArCamera(std::shared_ptr<tracker::ARSession> session, RecognitionPass::FrontEnd front_end)
    : session_(std::move(session)),
      pass_(std::make_shared<RecognitionPass>(
          [session = session_] { return CameraImageToMat::GetArCameraImage(*session); },
          std::move(front_end))) {
  for (const Banknote& note : NotesWithTargets())
    targets_.push_back(std::make_unique<SceneTarget>(*this, note));
}

// Defined here because destroying targets_ needs the complete SceneTarget. The future comes from a
// packaged_task, so its destructor does not wait for the pass.
LibArCamera::~LibArCamera() = default;

void LibArCamera::Update(double frame_seconds, tracker::DisplayRotation orientation) {
  session_->SetDisplayRotation(orientation);
  session_->Update();
  CopyPoses();

  if (seconds_to_start_ > 0) {
    seconds_to_start_ -= frame_seconds;
    if (seconds_to_start_ <= 0) StartAR();
  }
  if (!is_recognize_) return;

  // The future is invalid before the first pass and again after get(). The zero wait below only
  // polls.
  if (detect_task_.valid()) {
    if (detect_task_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    HandOnResult();
  }
  StartPass(orientation);
}

void LibArCamera::OnDetectResult(const BanknoteDetectResult& result) const {
  Log::Info("OnDetectResult: " + NoteText(result));
  if (ResultHandler) ResultHandler(result);
}

void LibArCamera::CopyPoses() {
  for (const auto& target : targets_) {
    // A target that is not tracked keeps its last position.
    if (target->IsTracked()) target->Target.CurrentPosition = target->WorldPosition();
  }
  TargetPositionChecker.CameraPosition = session_->CameraPose().position;
  TargetPositionChecker.CameraEulerAngles = session_->CameraPose().euler_angles;
}

void LibArCamera::HandOnResult() {
  const Outcome outcome = detect_task_.get();
  if (outcome.result) {
    OnDetectResult(*outcome.result);
  } else if (outcome.error != last_error_) {
    last_error_ = outcome.error;
    Log::Error("Recognition failed: " + outcome.error);
  }
}

void LibArCamera::StartPass(tracker::DisplayRotation orientation) {
  // The pass gets copies, so later changes on the main thread cannot reach it. Without a found
  // target, the snapshot keeps its default one.
  PassSnapshot snapshot{.gate = TargetPositionChecker, .orientation = orientation};
  if (current_finded_target_) snapshot.target = *current_finded_target_;

  // A packaged_task can only be moved, while std::function needs a copyable callable, hence the
  // shared pointer. The task captures pass_ rather than this, so it does not depend on the
  // driver's lifetime.
  auto task = std::make_shared<std::packaged_task<Outcome()>>([pass = pass_, snapshot]() -> Outcome {
    try {
      BanknoteDetectResult result = pass->DetectBanknoteTask(snapshot);
      LogPass(result);
      return {.result = std::move(result)};
    } catch (const std::exception& error) {
      return {.error = error.what()};
    }
  });
  detect_task_ = task->get_future();
  RunInBackground([task] { (*task)(); });
}

}  // namespace valmora
