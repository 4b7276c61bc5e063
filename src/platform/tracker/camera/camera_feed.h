// A running camera: a video device, or a video file or picture that plays in real time in its place.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/tracker/camera/camera_image.h"

namespace valmora::tracker {

struct FeedSource {
  // A device ("/dev/video0" or "0"), a video file or a picture.
  std::string name;
  // A picture that is shown first, for `lead_in_time`; may be empty.
  std::string lead_in;
  std::chrono::milliseconds lead_in_time{2000};
  // What a device is asked for; it gives the nearest size that it has.
  cv::Size device_size{1280, 720};
};

// Runs from its construction to its destruction. A source that cannot be opened, and one that stops, are
// logged once.
class CameraFeed {
 public:
  // Both are called on the feed's own thread, and never after its destruction. Either may be empty.
  struct Listener {
    std::function<void()> opened;
    // RGB888, reduced to at most 1920 pixels a side.
    std::function<void(InputFrame)> frame;
  };

  CameraFeed(FeedSource source, Listener listener);

  // The latest picture at its full size, as BGR; empty before the first. Do not write to it.
  cv::Mat Photo() const;

  // False when the source has no lamp.
  bool SetTorch(bool on) const;

 private:
  using Clock = std::chrono::steady_clock;

  void Run(const std::stop_token& stop);
  void ShowPicture(const cv::Mat& picture, Clock::time_point until, const std::stop_token& stop);
  void Play(const std::stop_token& stop);
  void Publish(const cv::Mat& picture, const CameraImage& preview);
  void SleepUntil(Clock::time_point time, const std::stop_token& stop);

  const FeedSource source_;
  const Listener listener_;
  mutable std::mutex mutex_;
  std::condition_variable_any sleeper_;
  cv::Mat photo_;
  std::jthread thread_;  // Last, so that it ends before what it uses.
};

}  // namespace valmora::tracker
