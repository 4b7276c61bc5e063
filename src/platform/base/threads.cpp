#include "platform/base/threads.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace valmora {
namespace {

class StartedThreads {
 public:
  void Start(std::function<void()> job) {
    // Those that have ended are joined here, so that the list stays short.
    std::erase_if(threads_, [](const Started& started) { return started.ended->load(); });
    auto ended = std::make_shared<std::atomic<bool>>(false);
    threads_.push_back({ended, std::jthread([job = std::move(job), ended]() mutable {
                          job();
                          job = nullptr;  // what it holds goes before the thread counts as ended
                          *ended = true;
                        })});
  }

  void JoinAll() { threads_.clear(); }

 private:
  struct Started {
    std::shared_ptr<std::atomic<bool>> ended;
    std::jthread thread;  // joins as it goes
  };
  std::vector<Started> threads_;
};

// Not static: at exit a thread's own objects go before all static ones, such as OpenCV's, which a job still
// needs.
thread_local StartedThreads started;

}  // namespace

void StartThread(std::function<void()> job) { started.Start(std::move(job)); }

void WaitForStartedThreads() { started.JoinAll(); }

}  // namespace valmora
