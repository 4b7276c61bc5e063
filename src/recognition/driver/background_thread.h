// The thread on which recognition passes run. It outlives the screens, so leaving one never waits.
#pragma once

#include <functional>

namespace valmora {

// Returns at once. A thread's jobs run in order, one at a time, and must not throw. When the calling thread
// ends, it waits for the running job and drops the others.
void RunInBackground(std::function<void()> job);

}  // namespace valmora
