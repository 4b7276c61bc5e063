// The seeded training sets of the two recognition models, made from the specimens and the camera simulator.
#pragma once

#include <filesystem>
#include <string>

#include "simulator/random.h"

namespace valmora::training {

// 640 by 640 JPEG frames, and "labels.txt" with a line for each: its file, then for each box a class number,
// four corner coordinates, and 1 if the detector must find it or 0 if it may. "classes.txt" names the
// classes.
void WriteDetectorSamples(const std::filesystem::path& folder);

// "patches.bin": for each sample its classifier output in one byte, then its 8-bit year patch.
void WriteYearSamples(const std::filesystem::path& folder);

// Digits that no note carries as its year: near misses of `year`, other years and other numbers.
std::string WrongYear(const std::string& year, simulator::Random& random);

}  // namespace valmora::training
