// How well single simulated frames are recognised, from the cold tracker to the rule set's answer.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "simulator/conditions.h"
#include "specimens/series.h"

namespace valmora::accuracy {

// Each list names frames by their seed, with the reason or the answer.
struct SideTally {
  specimens::NoteSide side;
  int frames = 0;
  std::vector<std::string> missed;
  std::vector<std::string> wrong_answer;
  std::vector<std::string> wrong_target;  // Of another value.

  int Right() const { return frames - static_cast<int>(missed.size() + wrong_answer.size()); }
};

std::vector<SideTally> MeasureRecognition(int frames_per_side);

void PrintRecognition(int frames_per_side, std::ostream& out);

// The same of the cascade-only path, on the sides and in the poses that it serves.
std::vector<SideTally> MeasureCascades(int frames_per_side, const simulator::Conditions& conditions);

void PrintCascades(int frames_per_side, std::ostream& out);

}  // namespace valmora::accuracy
