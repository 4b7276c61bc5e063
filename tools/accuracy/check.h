// How the security-feature check judges simulated pairs of photos, with the packaged detectors and networks.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace valmora::accuracy {

enum class CheckSet {
  Genuine,
  NotTilted,    // The genuine note, with its band in the same place in both photos.
  GenuineSoft,  // Photos of the genuine note blurred by up to 1.2 pixels more.
  Grey,
  ColourLaser,
  Inkjet,  // Training never sees this kind of copy.
  Screen,
  // Continuous-tone copies by the band of dots per inch at which they are printed.
  ContinuousTone150,  // 150 to 200.
  ContinuousTone200,
  ContinuousTone250,
  ContinuousTone300,
  ContinuousTone350,  // At most 2 % may read as original.
  ContinuousTone400,  // 400 to 720, finer than the camera resolves: only the band tells.
  OtherModification,
  OtherNote,
  NoNote,
};

struct CheckTally {
  int pairs = 0;
  int precheck_passed = 0;
  int original = 0;
  int imitation = 0;
  int full_score = 0;
  std::array<int, 5> points{};  // Colour, wave atoms, pattern, micro-elements, band.
  // Each pair that was not judged as its set should be, by its seed and with what was measured.
  std::vector<std::string> surprises;
};

// The pairs are 4000x3000, in indoor light. The 2000 note has no other modification: that tally is empty.
CheckTally MeasureCheck(int value, CheckSet set, int pairs);

// Each band of continuous-tone copies has 0.7 times as many pairs as the genuine set.
void PrintCheck(int genuine_pairs, std::ostream& out);

}  // namespace valmora::accuracy
