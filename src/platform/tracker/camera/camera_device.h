// The tracker's own frame source: a camera feed.
#pragma once

#include <optional>

#include "platform/tracker/camera/camera_feed.h"
#include "platform/tracker/camera/frame_source.h"

namespace valmora::tracker {

class CameraDevice final : public FrameSource {
 public:
  explicit CameraDevice(FeedSource source) : source_(std::move(source)) {}

  // Returns at once; the connected session reports when the device has opened.
  void Open() override {
    const auto opened = [this] {
      if (const auto sink = Sink()) sink->HandleDeviceOpened();
    };
    feed_.emplace(source_,
                  CameraFeed::Listener{opened, [this](InputFrame frame) { Deliver(std::move(frame)); }});
  }
  void Close() override { feed_.reset(); }

  // False when the device is closed or has no lamp.
  bool SetTorch(bool on) {
    torch_on_ = on;
    return feed_ && feed_->SetTorch(on);
  }
  // What was last asked for, whether or not there is a lamp.
  bool IsTorchOn() const { return torch_on_; }

 private:
  FeedSource source_;
  bool torch_on_ = false;
  std::optional<CameraFeed> feed_;
};

}  // namespace valmora::tracker
