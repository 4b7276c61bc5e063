// The base through which a camera feeds the tracker.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/tracker/camera/camera_image.h"

namespace valmora::tracker {

// Takes frames from any thread, without waiting. It may outlive its session, and then drops them.
class InputFrameSink {
 public:
  virtual ~InputFrameSink() = default;

  virtual void Handle(InputFrame frame) = 0;
  virtual void HandleDeviceOpened() = 0;
};

// Its owner calls Open when its screen starts and Close when the screen goes.
class FrameSource {
 public:
  virtual ~FrameSource() = default;

  virtual void Open() = 0;
  virtual void Close() = 0;
  // Whether the frames come with the camera's own position in the room.
  virtual bool HasSpatialInformation() const { return false; }

  // Null disconnects.
  void Connect(std::shared_ptr<InputFrameSink> sink) {
    const std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
  }
  // Null while none is connected. Any thread.
  std::shared_ptr<InputFrameSink> Sink() const {
    const std::lock_guard lock(mutex_);
    return sink_;
  }

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

 protected:
  // Hands the frame to the sink, unless there is none or the source is paused. Any thread.
  void Deliver(InputFrame frame) const {
    if (const auto sink = Sink(); sink && !paused_) sink->Handle(std::move(frame));
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<InputFrameSink> sink_;
  std::atomic<bool> paused_ = false;
};

}  // namespace valmora::tracker
