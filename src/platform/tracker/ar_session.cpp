/*
 * Passes camera frames to a worker thread and its findings to the thread that calls Update,
 * through one mutex-guarded object with room for a single waiting frame. A frame enters by Handle,
 * is tracked by Work outside the lock, and leaves as an answer that Update compares with the
 * previous one to raise lost and found events. A pause or a silence withdraws the sighting and
 * marks the frame in work, whose result is then dropped. The session, its worker and the holders
 * of its sink share ownership of the object, so it can outlive the session.
 */
#include "platform/tracker/ar_session.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/tracker/tracker.h"

namespace valmora::tracker {
namespace {

// A camera that is silent for this long has stopped, and what it last showed is lost.
constexpr std::chrono::seconds kSilence{2};

}  // namespace

// All that the camera's thread, the worker and the session's thread share.
class ARSession::Exchange final : public InputFrameSink {
 public:
  struct Answer {
    std::optional<Sighting> sighting;
    CameraParameters camera;
    bool device_opened = false;
  };

  void Handle(InputFrame frame) override {
    if (!frame.image.IsValid()) {
      return ReportOnce(Format("Camera frames are dropped: {0} bytes are no {1}x{2} picture of format {3}",
                               frame.image.bytes.size(), frame.image.width, frame.image.height,
                               static_cast<int>(frame.image.format)));
    }
    const std::lock_guard lock(mutex_);
    if (paused_) return;
    input_ = std::move(frame);
    input_is_new_ = true;
    input_arrived_.notify_one();
  }

  void HandleDeviceOpened() override {
    const std::lock_guard lock(mutex_);
    answer_.device_opened = true;
  }

  void Work(const std::filesystem::path& index_file, const std::stop_token& stop) {
    std::optional<Tracker> tracker;
    // Loads before taking the mutex, so frames can arrive meanwhile; the newest then satisfies the
    // first wait at once. Without an index there is no tracker, and frames still reach output_.
    if (auto index = index_file.empty() ? nullptr : TargetIndex::Load(index_file))
      tracker.emplace(std::move(index));

    std::unique_lock lock(mutex_);
    ready_ = true;
    while (!stop.stop_requested()) {
      // False after two seconds without a new frame, and also when a stop is requested; the loop
      // condition then tells the two apart.
      if (!input_arrived_.wait_for(lock, stop, kSilence, [this] { return input_is_new_; })) {
        Interrupt();
        continue;
      }
      input_is_new_ = false;
      // Input_ is not moved from, because the preview still reads it through Input().
      const InputFrame frame = *input_;
      // The exchange has to come first in the condition. If the flag stayed set for want of a
      // tracker, the check after tracking would drop every later frame.
      if (std::exchange(interrupted_, false) && tracker) tracker->Reset();
      lock.unlock();
      std::optional<Sighting> sighting = tracker ? Track(*tracker, frame) : std::nullopt;
      lock.lock();
      // A pause came while the lock was released. The flag stays set, so the next frame starts
      // with a reset tracker.
      if (interrupted_) continue;
      output_ = frame.image;
      answer_.sighting = std::move(sighting);
      answer_.camera = frame.camera;
    }
  }

  void SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    if (paused) Interrupt();
  }

  Answer TakeAnswer() {
    const std::lock_guard lock(mutex_);
    Answer answer = answer_;
    // The opening is reported once, while the sighting stays until a later frame or an
    // interruption replaces it. Repeated calls between two frames thus see the same target and
    // raise nothing.
    answer_.device_opened = false;
    return answer;
  }

  bool IsReady() const { return Read(ready_); }
  std::optional<InputFrame> Input() const { return Read(input_); }
  std::optional<CameraImage> Output() const { return Read(output_); }

 private:
  template <typename Value>
  Value Read(const Value& member) const {
    const std::lock_guard lock(mutex_);
    return member;
  }

  // Forgets the target and any frame that waits or is in work. The mutex is held.
  void Interrupt() {
    interrupted_ = true;
    input_is_new_ = false;
    answer_.sighting.reset();
  }

  std::optional<Sighting> Track(Tracker& tracker, const InputFrame& frame) {
    try {
      return tracker.Update(frame.image.ToGrey());
    } catch (const std::exception& error) {
      ReportOnce(Format("Tracking has failed: {0}", error.what()));
      tracker.Reset();
      return std::nullopt;
    }
  }

  // One flag serves dropped frames and tracking failures alike, so only the first problem of a
  // session is logged. It is atomic because the camera's thread and the worker both get here
  // without the mutex.
  void ReportOnce(const std::string& problem) {
    if (!problem_reported_.exchange(true)) Log::Error(problem);
  }

  std::atomic<bool> problem_reported_ = false;
  mutable std::mutex mutex_;
  // The plain condition_variable has no wait that takes a stop token.
  std::condition_variable_any input_arrived_;
  bool ready_ = false;
  bool paused_ = false;
  bool interrupted_ = false;
  bool input_is_new_ = false;
  std::optional<InputFrame> input_;
  std::optional<CameraImage> output_;
  Answer answer_;
};

ARSession::ARSession(std::filesystem::path index_file)
    : exchange_(std::make_shared<Exchange>()),
      worker_([exchange = exchange_, file = std::move(index_file)](const std::stop_token& stop) {
        exchange->Work(file, stop);
      }) {}

// A camera may hold the sink for longer than the session lives; pausing makes Handle drop what it
// still sends. The worker is declared last and so destroyed first: its jthread requests the stop,
// which ends the wait, and joins.
ARSession::~ARSession() { exchange_->SetPaused(true); }

std::shared_ptr<InputFrameSink> ARSession::Sink() const { return exchange_; }

void ARSession::Update() {
  const Exchange::Answer answer = exchange_->TakeAnswer();
  if (answer.device_opened && DeviceOpened) DeviceOpened();

  // A change from one target to another within a single answer counts as a loss and then a find.
  // tracked_ is emptied before the loss is raised, so a handler already sees IsTracked() return
  // false.
  if (tracked_ && (!answer.sighting || answer.sighting->target != tracked_->target)) {
    Raise(std::exchange(tracked_, std::nullopt)->target, &ImageTargetController::TargetLost);
  }
  if (!answer.sighting) return;
  camera_pose_ = CameraPoseOf(*answer.sighting, answer.camera, display_);
  // The pose and tracked_ are both up to date before a TargetFound handler runs.
  if (!std::exchange(tracked_, answer.sighting))
    Raise(answer.sighting->target, &ImageTargetController::TargetFound);
}

void ARSession::Raise(const std::string& target, std::function<void()> ImageTargetController::*event) {
  // A handler may add or destroy controllers, its own among them.
  for (const ImageTargetController* controller : std::vector(controllers_)) {
    // The loop walks a copy of the list, so a pointer may be stale by its turn. Looking it up in
    // the live list comes before it is dereferenced.
    if (std::ranges::count(controllers_, controller) == 0 || controller->TargetName() != target) continue;
    // The handler is copied, so that it survives a call that destroys its own controller.
    if (const std::function<void()> handler = controller->*event) handler();
  }
}

void ARSession::Pause() { exchange_->SetPaused(true); }

void ARSession::Resume() { exchange_->SetPaused(false); }

bool ARSession::IsReady() const { return exchange_->IsReady(); }

std::optional<InputFrame> ARSession::LatestInput() const { return exchange_->Input(); }

std::optional<CameraImage> ARSession::LatestImage() const { return exchange_->Output(); }

ImageTargetController::ImageTargetController(std::shared_ptr<ARSession> session, std::string name)
    : session_(std::move(session)), name_(std::move(name)) {
  session_->controllers_.push_back(this);
}

// The session keeps plain pointers, so a controller has to leave the list before it is gone. Its
// shared ownership guarantees that the session still exists here.
ImageTargetController::~ImageTargetController() { std::erase(session_->controllers_, this); }

bool ImageTargetController::IsTracked() const {
  return session_->Tracked() && session_->Tracked()->target == name_;
}

}  // namespace valmora::tracker
