// How every test program ends: the pools of the libraries end their threads, one library after the other,
// before the process goes.
//
// LeakSanitizer stops each thread at exit to scan it, and its tracer crashes when a thread ends meanwhile.
// Left alone, TBB (OpenCV's pool) tells its threads to end as the library shuts down, without waiting for
// them, just before the scan; and Qt's pool ends a thread whenever it has idled for half a minute. The
// program's own threads are joined before this runs, as the main thread's objects go first.

#include <oneapi/tbb/global_control.h>
#include <QThreadPool>
#include <cstdlib>

namespace {

void EndPoolThreads() {
  if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
  oneapi::tbb::task_scheduler_handle tbb(oneapi::tbb::attach{});
  oneapi::tbb::finalize(tbb, std::nothrow);
}

// Registered after both libraries have started, so it runs before either goes.
const int kPoolsEndFirst = std::atexit(EndPoolThreads);

}  // namespace
