#include "recognition/driver/background_thread.h"

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

namespace valmora {
namespace {

class Worker {
 public:
  void Add(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push(std::move(job));
    has_job_.notify_one();
  }

 private:
  // Empty when it is time to stop.
  std::function<void()> Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    has_job_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) return {};
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable_any has_job_;
  std::queue<std::function<void()>> jobs_;
  std::jthread thread_{[this](const std::stop_token& stop) {
    while (const auto job = Next(stop)) job();
  }};
};

}  // namespace

void RunInBackground(std::function<void()> job) {
  // Not static: at exit a thread's own objects go before all static ones, such as OpenCV's, which a running
  // job still needs.
  thread_local Worker worker;
  worker.Add(std::move(job));
}

}  // namespace valmora
