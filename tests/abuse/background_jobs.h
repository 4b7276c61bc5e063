// Lets a test outwait the recognition passes and checks that have been started.
#pragma once

#include <future>

#include "platform/base/threads.h"
#include "recognition/driver/background_thread.h"

namespace valmora {

inline void WaitForBackgroundJobs() {
  const auto idle = std::make_shared<std::promise<void>>();
  const std::future<void> reached = idle->get_future();
  RunInBackground([idle] { idle->set_value(); });
  reached.wait();
  WaitForStartedThreads();
}

}  // namespace valmora
