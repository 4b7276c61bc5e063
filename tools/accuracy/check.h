// How the security-feature check judges simulated pairs of photos, with the packaged detectors and networks.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/copies.h"
#include "simulator/random.h"

namespace valmora::accuracy {

// What lies before the camera in both photos of a pair.
enum class Subject {
  Genuine,    // The checked note, tilted for the second photo.
  NotTilted,  // The same, with its band in the same place in both photos.
  Copy,       // A copy of the checked note, the same in both photos.
  OtherModification,
  OtherNote,
  NoNote,
};

// What each pair of a set should read as.
enum class Expected {
  FullScore,    // The pre-check passes, and the score is five of five.
  Original,     // The pre-check passes, and the verdict is Original.
  BandLost,     // Four of five, without the band.
  NotOriginal,  // Any verdict but Original.
  Refused,      // By the pre-check, and not Original.
  Anything,     // No target: a copy of 400 dots an inch or more may keep the fine print; only the band tells.
};

struct CheckSet {
  std::string_view name;
  Subject subject;
  Expected expected;
  double share;  // Its number of pairs, of the number of genuine pairs.
  simulator::CopyKind copy = simulator::CopyKind::ContinuousTone;
  simulator::Range dots_per_inch{};  // Of a continuous-tone copy, drawn for each pair.
  simulator::Range softening{};      // A further blur of both photos, a Gaussian sigma in their pixels.
};

constexpr CheckSet CopySet(std::string_view name, simulator::CopyKind kind) {
  return {
      .name = name, .subject = Subject::Copy, .expected = Expected::NotOriginal, .share = 0.5, .copy = kind};
}

constexpr CheckSet ContinuousToneSet(std::string_view name, simulator::Range dots_per_inch,
                                     Expected expected = Expected::NotOriginal, double share = 0.7) {
  return {.name = name,
          .subject = Subject::Copy,
          .expected = expected,
          .share = share,
          .copy = simulator::CopyKind::ContinuousTone,
          .dots_per_inch = dots_per_inch};
}

// A set's place in this list seeds its pairs: a new set goes at the end.
inline constexpr std::array kCheckSets{
    CheckSet{.name = "genuine", .subject = Subject::Genuine, .expected = Expected::FullScore, .share = 1},
    CheckSet{
        .name = "not tilted", .subject = Subject::NotTilted, .expected = Expected::BandLost, .share = 0.2},
    CheckSet{.name = "genuine, softer",
             .subject = Subject::Genuine,
             .expected = Expected::Original,
             .share = 0.5,
             .softening = {0.3, 1.2}},
    CopySet("grey copy", simulator::CopyKind::Grey),
    CopySet("colour laser", simulator::CopyKind::ColourLaser),
    CopySet("inkjet", simulator::CopyKind::Inkjet),  // Training never sees this kind of copy.
    CopySet("screen", simulator::CopyKind::Screen),
    ContinuousToneSet("tone 150-200 dpi", {150, 200}),
    ContinuousToneSet("tone 200-250 dpi", {200, 250}),
    ContinuousToneSet("tone 250-300 dpi", {250, 300}),
    ContinuousToneSet("tone 300-350 dpi", {300, 350}),
    ContinuousToneSet("tone 350-400 dpi", {350, 400}),  // At most 2 % may read as original.
    ContinuousToneSet("tone 400-720 dpi", {400, 720}, Expected::Anything, 0.5),
    CheckSet{.name = "other modification",
             .subject = Subject::OtherModification,
             .expected = Expected::Refused,
             .share = 0.5},
    CheckSet{
        .name = "other note", .subject = Subject::OtherNote, .expected = Expected::Refused, .share = 0.5},
    CheckSet{.name = "no note", .subject = Subject::NoNote, .expected = Expected::Refused, .share = 0.2},
};

struct CheckTally {
  int pairs = 0;
  int precheck_passed = 0;
  int original = 0;
  int imitation = 0;
  int try_again = 0;
  int full_score = 0;
  std::array<int, 5> points{};  // Colour, wave atoms, pattern, micro-elements, band.
  // Each pair that was not judged as its set expects, by its seed and with what was measured.
  std::vector<std::string> surprises;
};

// The pairs are 4000x3000, in indoor light. The 2000 note has no other modification: that tally is empty.
// `set` is one of kCheckSets.
CheckTally MeasureCheck(int value, const CheckSet& set, int pairs);

// Genuine pairs whose camera blurs every photo by exactly `blur`, a Gaussian sigma in pixels of the photo,
// with no shake: the rest of indoor light stays as it is.
CheckTally MeasureCheckAtBlur(int value, double blur, int pairs);

// Each set has its share of the number of genuine pairs.
void PrintCheck(int genuine_pairs, std::ostream& out);
// Genuine pairs at camera blurs from 0.5 to 2 pixels.
void PrintCheckBlur(int pairs, std::ostream& out);

}  // namespace valmora::accuracy
