// How well the tracker alone tells the note sides, on single simulated frames and with the packaged index.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace valmora::accuracy {

// Each list names frames by their side and seed.
struct TrackerTally {
  int frames = 0;
  std::vector<std::string> missed;
  std::vector<std::string> look_alike;    // Another year with the same design.
  std::vector<std::string> wrong_design;  // The right value on another side or design.
  std::vector<std::string> wrong_value;   // Also any target in a frame without a note.

  double ShareWithRightValue() const { return 1 - 1.0 * (missed.size() + wrong_value.size()) / frames; }
};

struct TrackerAccuracy {
  TrackerTally indoor;
  TrackerTally harsh;  // At any roll, and smaller.
  TrackerTally half_note;
  TrackerTally no_note;
};

TrackerAccuracy MeasureTracker(int frames_per_side);

void PrintTracker(int frames_per_side, std::ostream& out);

}  // namespace valmora::accuracy
