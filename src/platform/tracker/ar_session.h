// The running tracker: frames come in from any thread, a worker tracks them, and events come out on the
// thread that calls Update.
//
//   auto session = std::make_shared<ARSession>();
//   ImageTargetController target(session, "poster");
//   target.TargetFound = [] { ... };
//   CameraDevice camera({"/dev/video0"});
//   camera.Connect(session->Sink());
//   camera.Open();
//   session->Update();  // Once a frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/tracker/camera/frame_source.h"
#include "platform/tracker/target_index.h"
#include "platform/tracker/world_pose.h"

namespace valmora::tracker {

class ImageTargetController;

// What is not marked "any thread" belongs to the thread that calls Update.
class ARSession {
 public:
  // The worker loads the index; without one it passes frames on and finds nothing. An empty path asks for
  // just that, for a screen that needs only the preview.
  explicit ARSession(std::filesystem::path index_file = TargetIndex::PackagedFile());
  // Any thread. Waits for the frame in work.
  ~ARSession();

  // For FrameSource::Connect. When frames come faster than they are tracked, only the newest is kept.
  std::shared_ptr<InputFrameSink> Sink() const;

  // Takes over the worker's latest answer, and raises the events: opened, then lost, then found.
  void Update();
  std::function<void()> DeviceOpened;

  // While paused, frames are dropped and nothing is tracked.
  void Pause();
  void Resume();

  void SetDisplayRotation(DisplayRotation rotation) { display_ = rotation; }

  // As of the last Update. The camera keeps its pose when the target is lost.
  const std::optional<Sighting>& Tracked() const { return tracked_; }
  const WorldPose& CameraPose() const { return camera_pose_; }

  // Any thread. Whether the worker has finished loading.
  bool IsReady() const;
  // Any thread. The newest frame, for the preview: it does not wait for the tracker.
  std::optional<InputFrame> LatestInput() const;
  // Any thread. The picture that the worker last finished.
  std::optional<CameraImage> LatestImage() const;

 private:
  friend class ImageTargetController;
  class Exchange;

  void Raise(const std::string& target, std::function<void()> ImageTargetController::*event);

  std::shared_ptr<Exchange> exchange_;
  std::vector<ImageTargetController*> controllers_;
  DisplayRotation display_ = DisplayRotation::LandscapeLeft;
  std::optional<Sighting> tracked_;
  WorldPose camera_pose_;
  std::jthread worker_;
};

// One target of a session, by its name in the index. It belongs to the thread that calls Update.
class ImageTargetController {
 public:
  ImageTargetController(std::shared_ptr<ARSession> session, std::string name);
  virtual ~ImageTargetController();
  ImageTargetController(const ImageTargetController&) = delete;
  ImageTargetController& operator=(const ImageTargetController&) = delete;

  std::function<void()> TargetFound;
  std::function<void()> TargetLost;

  const std::string& TargetName() const { return name_; }
  bool IsTracked() const;
  // The world is centred on the tracked target.
  cv::Vec3f WorldPosition() const { return {}; }

 private:
  std::shared_ptr<ARSession> session_;
  std::string name_;
};

}  // namespace valmora::tracker
