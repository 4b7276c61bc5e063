// How well single simulated frames are recognised, from the cold tracker to the rule set's answer.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "simulator/conditions.h"
#include "simulator/pose.h"
#include "specimens/series.h"

namespace valmora::accuracy {

// Each list names frames by their seed, with the reason or the answer.
struct SideTally {
  specimens::NoteSide side;
  int frames = 0;
  int admitted = 0;  // By the pose gate, to the front end.
  // Admitted frames in which occluders hide none of the details that the detector finds, and how many of them
  // are answered right: the rules refuse many of the other frames for what is hidden.
  int in_sight = 0;
  int right_in_sight = 0;
  std::vector<std::string> missed;
  std::vector<std::string> wrong_year;    // Of the right value: another year or side.
  std::vector<std::string> wrong_value;   // An answer of another value.
  std::vector<std::string> wrong_target;  // Of another value.

  int Wrong() const { return static_cast<int>(wrong_year.size() + wrong_value.size()); }
  int Right() const { return frames - static_cast<int>(missed.size()) - Wrong(); }
};

// A share of the sides, for measuring them in several processes at once.
struct Share {
  int number = 0;  // From 0.
  int of = 1;
};

// The frames of each set are 1280x720 unless `frame` gives another size: cameras deliver 4:3, square and
// wider frames too.

// Ordinary frames in indoor light.
std::vector<SideTally> MeasureRecognition(int frames_per_side, Share share = {},
                                          cv::Size frame = simulator::kFrameSize);
// Indoor frames with fingers, pens, coins and stickers over the note, half of them over its year marks.
std::vector<SideTally> MeasureOccluded(int frames_per_side, Share share = {},
                                       cv::Size frame = simulator::kFrameSize);
// Single frames of that set, named by their number among the side's frames.
SideTally MeasureOccludedFrames(const specimens::NoteSide& side, const std::vector<int>& numbers,
                                cv::Size frame = simulator::kFrameSize);
// The same with the things anywhere over the note.
std::vector<SideTally> MeasureOccludedAnywhere(int frames_per_side, Share share = {},
                                               cv::Size frame = simulator::kFrameSize);
// Harsh light and handling, half of the frames occluded, notes from 45 % of the frame's width and tilted
// by up to 30 degrees.
std::vector<SideTally> MeasureHarsh(int frames_per_side, Share share = {},
                                    cv::Size frame = simulator::kFrameSize);

void PrintRecognition(int frames_per_side, std::ostream& out, Share share = {},
                      cv::Size frame = simulator::kFrameSize);
void PrintOccluded(int frames_per_side, std::ostream& out, Share share = {},
                   cv::Size frame = simulator::kFrameSize);
void PrintOccludedAnywhere(int frames_per_side, std::ostream& out, Share share = {},
                           cv::Size frame = simulator::kFrameSize);
void PrintHarsh(int frames_per_side, std::ostream& out, Share share = {},
                cv::Size frame = simulator::kFrameSize);

// The same of the cascade-only path, on the sides and in the poses that it serves.
std::vector<SideTally> MeasureCascades(int frames_per_side, const simulator::Conditions& conditions);

void PrintCascades(int frames_per_side, std::ostream& out);

}  // namespace valmora::accuracy
