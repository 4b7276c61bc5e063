// Threads that work for a screen and may outlive it, such as a check or a batch run.
#pragma once

#include <functional>

namespace valmora {

// Starts `job` on a new thread of its own and returns at once; `job` must not throw. The calling thread,
// when it ends (the main thread: when the process exits), first waits for every job that it started, so that
// none of them is still at work while the objects of the process are destroyed.
void StartThread(std::function<void()> job);
// Waits for every job that the calling thread has started.
void WaitForStartedThreads();

}  // namespace valmora
