// One run of the batch tool: the detection front end over a list of photos, off the main thread.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "recognition/detection/banknote_detect_result.h"

namespace valmora {

struct BatchStatistics {
  int FullCount = 0;
  int CompleteCount = 0;
  int FindCount = 0;
  int ErrorCount = 0;
  int BadPositionCount = 0;
  std::map<Modification, int> ModificationCount;

  bool IsComplete() const { return CompleteCount == FullCount; }
  float Progress() const;  // 0 to 1.
  std::string Text(const Banknote& note) const;
};

// Shared by the screen and the worker, so that either may go first, and a stopped run's last photo lands in
// its own list.
class BatchRun {
 public:
  // Lists the photos directly in the folder. Throws when it cannot be listed.
  BatchRun(const std::string& folder, const Banknote& note);

  // The worker's body. A photo that does not decode, or whose detection fails, counts as one without a note.
  void JobTask();
  void Stop() { isWork = false; }
  bool IsWork() const { return isWork; }

  const Banknote& Note() const { return banknote; }
  BatchStatistics Statistics() const;

 private:
  struct DetectJob {
    std::string FilePath;
    std::optional<BanknoteDetectResult> Result;
  };

  const Banknote banknote;
  mutable std::mutex jobsMutex;
  std::vector<DetectJob> jobs;
  std::atomic<bool> isWork = true;
};

}  // namespace valmora
