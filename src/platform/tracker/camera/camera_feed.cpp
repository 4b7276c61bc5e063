/*
 * Plays one source on its own thread, which starts with the object and ends on a stop request or
 * when the source runs out or fails. Run shows the lead-in picture first, then repeats a still
 * picture or leaves devices and videos to Play. Both ways lead to Publish, which stores the
 * full-size picture under the mutex for Photo and passes a reduced RGB copy to the listener.
 */
#include "platform/tracker/camera/camera_feed.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora::tracker {
namespace {

constexpr double kDefaultFrameRate = 30;
constexpr int kLargestPreview = 1920;

std::string PathOf(const std::string& name) {
  const bool is_number = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
  return is_number ? "/dev/video" + name : name;
}

bool IsDevice(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_character_file(path, ignored);
}

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// Rates outside 1 to 240, and NaN, which fails both comparisons, fall back to 30 a second: a
// reported 0 gives 33,333,333 nanoseconds instead of a division by zero.
std::chrono::nanoseconds FramePeriod(double frame_rate) {
  const bool is_plausible = frame_rate >= 1 && frame_rate <= 240;
  return std::chrono::nanoseconds(std::lround(1e9 / (is_plausible ? frame_rate : kDefaultFrameRate)));
}

CameraImage PreviewOf(const cv::Mat& picture) {
  cv::Mat reduced = picture;
  // A 4000 by 3000 picture gets a scale of 0.48 and becomes 1920 by 1440; one within the limit is
  // not enlarged.
  const double scale = 1.0 * kLargestPreview / std::max(picture.cols, picture.rows);
  if (scale < 1) cv::resize(picture, reduced, {}, scale, scale, cv::INTER_AREA);
  cv::Mat rgb;
  cv::cvtColor(reduced, rgb, cv::COLOR_BGR2RGB);
  return CameraImage::Wrap(rgb, PixelFormat::RGB888);
}

void LogUnavailable(const std::string& name) {
  Log::Error(name.empty() ? "There is no camera" : Format("The camera \"{0}\" cannot be opened", name));
}

}  // namespace

CameraFeed::CameraFeed(FeedSource source, Listener listener)
    : source_(std::move(source)),
      listener_(std::move(listener)),
      thread_([this](const std::stop_token& stop) {
        // An exception that left the thread's function would end the whole process.
        try {
          Run(stop);
        } catch (const std::exception& error) {
          Log::Error(Format("The camera \"{0}\" has failed: {1}", source_.name, error.what()));
        }
      }) {}

cv::Mat CameraFeed::Photo() const {
  const std::lock_guard lock(mutex_);
  // Copies the matrix header, not the pixels; the caller's copy keeps them alive after Publish has
  // moved on.
  return photo_;
}

bool CameraFeed::SetTorch(bool on) const {
  const std::string path = PathOf(source_.name);
  const int device = IsDevice(path) ? open(path.c_str(), O_RDWR | O_CLOEXEC) : -1;
  if (device < 0) return false;
  v4l2_control lamp{V4L2_CID_FLASH_LED_MODE, on ? V4L2_FLASH_LED_MODE_TORCH : V4L2_FLASH_LED_MODE_NONE};
  const bool switched = ioctl(device, VIDIOC_S_CTRL, &lamp) == 0;
  close(device);
  return switched;
}

void CameraFeed::Run(const std::stop_token& stop) {
  if (IsFile(source_.lead_in)) {
    const cv::Mat lead_in = cv::imread(source_.lead_in);
    if (!lead_in.empty()) ShowPicture(lead_in, Clock::now() + source_.lead_in_time, stop);
  }
  // A stop during the lead-in must not go on to open the source.
  if (stop.stop_requested()) return;
  if (!IsFile(source_.name) || !cv::haveImageReader(source_.name)) return Play(stop);
  const cv::Mat picture = cv::imread(source_.name);
  if (picture.empty()) return LogUnavailable(source_.name);
  ShowPicture(picture, Clock::time_point::max(), stop);
}

void CameraFeed::ShowPicture(const cv::Mat& picture, Clock::time_point until, const std::stop_token& stop) {
  const CameraImage preview = PreviewOf(picture);
  while (!stop.stop_requested() && Clock::now() < until) {
    Publish(picture, preview);
    SleepUntil(Clock::now() + FramePeriod(kDefaultFrameRate), stop);
  }
}

void CameraFeed::Play(const std::stop_token& stop) {
  const std::string path = PathOf(source_.name);
  const bool is_device = IsDevice(path);
  cv::VideoCapture capture;
  if (is_device) {
    if (capture.open(path, cv::CAP_V4L2)) {
      // Uncompressed, most USB cameras give such sizes only a few times a second.
      capture.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
      capture.set(cv::CAP_PROP_FRAME_WIDTH, source_.device_size.width);
      capture.set(cv::CAP_PROP_FRAME_HEIGHT, source_.device_size.height);
    }
  } else if (IsFile(path)) {
    // An absolute path cannot be taken for the address of a stream.
    capture.open(std::filesystem::absolute(path).string(), cv::CAP_FFMPEG);
  }
  if (!capture.isOpened()) return LogUnavailable(source_.name);

  const auto period = FramePeriod(capture.get(cv::CAP_PROP_FPS));
  // A late frame shifts the schedule instead of causing a burst: with a period of 33 ms, a round
  // that ends at 50 ms makes the next frame due at 50, not 33.
  for (auto due = Clock::now(); !stop.stop_requested(); due = std::max(due + period, Clock::now())) {
    // Must be a new matrix each round: photo_ and callers of Photo share the last one's pixels,
    // which reading into a reused matrix could overwrite.
    cv::Mat picture;
    if (!capture.read(picture)) return Log::Warning(Format("The camera \"{0}\" has stopped", source_.name));
    // Reading a device waits for its next frame, but a file is decoded as fast as possible and has
    // to be held back.
    if (!is_device) SleepUntil(due, stop);
    Publish(picture, PreviewOf(picture));
  }
}

void CameraFeed::Publish(const cv::Mat& picture, const CameraImage& preview) {
  std::unique_lock lock(mutex_);
  const bool is_first = std::exchange(photo_, picture).empty();
  // The listener may call Photo, which takes the same mutex and would deadlock if it were still
  // held.
  lock.unlock();
  if (is_first && listener_.opened) listener_.opened();
  if (!listener_.frame) return;
  const std::chrono::duration<double> now = Clock::now().time_since_epoch();
  listener_.frame(
      {preview, CameraParameters::WithDefaultIntrinsics({preview.width, preview.height}), now.count()});
}

void CameraFeed::SleepUntil(Clock::time_point time, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The predicate stays false, so a spurious wake-up cannot cut the sleep short; the time or a
  // stop ends it. The mutex is free meanwhile.
  sleeper_.wait_until(lock, stop, time, [] { return false; });
}

}  // namespace valmora::tracker
