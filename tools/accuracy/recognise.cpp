/*
 * Measures how well single simulated photos of notes are recognised, and prints the results as
 * tables. Measure walks the sides of its share, MeasureSide renders one print for a side and
 * photographs it once for each frame number, and Count sorts the recogniser's result into the
 * side's tally. PrintTable then sums the tallies and names the frames that went wrong. Photos are
 * drawn from seeds, so a failure is named by its side and seed.
 */
#include "accuracy/recognise.h"

#include <array>
#include <iomanip>
#include <ranges>

#include "accuracy/prints.h"
#include "evaluate/still_recogniser.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "recognition/driver/image_targets.h"
#include "simulator/camera.h"
#include "training/cascades/windows.h"
#include "training/recognition/true_boxes.h"

namespace valmora::accuracy {
namespace {

using simulator::Seed;
using specimens::NoteSide;

// The sets start 10 million apart and a side takes 100,000 seeds, so a set has room for 100 sides
// before it runs into the next, and a side for frame numbers up to 99,999. Moving a start changes
// the photos of its set.
constexpr Seed kFirstSeed = 40'000'000;
constexpr Seed kFirstOccludedSeed = 50'000'000;
constexpr Seed kFirstHarshSeed = 60'000'000;
constexpr Seed kFirstOccludedAnywhereSeed = 70'000'000;
constexpr Seed kSeedsOfSide = 100'000;

// The two backs of the 10 are one design.
NoteSide ExpectedAnswer(NoteSide side) {
  // A back of the 10 of 1997 is thus expected to be answered as 2004, while fronts keep their
  // year. The parameter is a copy, so the tally keeps the side that was shown.
  if (side.value == 10 && !side.IsFront()) side.year = 2004;
  return side;
}

void Count(SideTally& tally, Seed seed, const BanknoteDetectResult& result, bool in_sight) {
  ++tally.frames;
  // The target is judged apart from the answer: a frame can stand in wrong_target and still count
  // as right, since Right() subtracts only the missed and the wrongly answered ones.
  if (result.FindedTarget && result.FindedTarget->Banknote().GetNominalLong() != tally.side.value) {
    tally.wrong_target.push_back(Format("#{0} as {1}", seed, TargetNameOf(result.FindedTarget->Banknote())));
  }
  const bool admitted = result.FindedTarget && !result.BanknoteFoundInNotGoodPosition;
  tally.admitted += admitted;
  tally.in_sight += admitted && in_sight;
  if (!result.FindedBanknote) {
    tally.missed.push_back(
        Format("#{0} {1}{2}", seed, ReasonOf(result), admitted && in_sight ? ", in sight" : ""));
  } else if (const std::string answer = TargetNameOf(*result.FindedBanknote);
             answer != ExpectedAnswer(tally.side).Text()) {
    // The answer's text already differs here, so an equal value means another year or side: a 500
    // of 2004 given for one of 1997 goes to wrong_year, a 100 to wrong_value.
    const bool same_value = result.FindedBanknote->GetNominalLong() == tally.side.value;
    (same_value ? tally.wrong_year : tally.wrong_value)
        .push_back(Format("#{0} as {1}: {2}", seed, answer, result.DebugText));
  } else {
    tally.right_in_sight += admitted && in_sight;
  }
}

// Shows a dash where there is nothing to divide by, such as when no frame was admitted; 39 of 40
// gives 97.5 %.
std::string Percent(int part, int whole) {
  return whole > 0 ? ToFixedText(100.0 * part / whole, 1) + " %" : "-";
}

void PrintTable(const std::vector<SideTally>& tallies, std::ostream& out) {
  const auto row = [&](std::string_view first, const auto&... columns) {
    out << std::left << std::setw(14) << first << std::right;
    ((out << std::setw(14) << columns), ...) << '\n';
  };
  const auto counts = [&](std::string_view first, const SideTally& tally) {
    row(first, tally.frames, Percent(tally.Right(), tally.frames), tally.admitted,
        Percent(tally.Right(), tally.admitted), tally.missed.size(), tally.wrong_year.size(),
        tally.wrong_value.size(), tally.wrong_target.size(), tally.in_sight,
        Percent(tally.right_in_sight, tally.in_sight));
  };
  row("side", "frames", "right", "admitted", "of admitted", "missed", "wrong year", "wrong value",
      "wrong target", "in sight", "of in sight");
  SideTally all;
  constexpr std::array kLists{&SideTally::missed, &SideTally::wrong_year, &SideTally::wrong_value,
                              &SideTally::wrong_target};
  for (const SideTally& tally : tallies) {
    counts(tally.side.Text(), tally);
    all.frames += tally.frames;
    all.admitted += tally.admitted;
    all.in_sight += tally.in_sight;
    all.right_in_sight += tally.right_in_sight;
    for (const auto list : kLists) {
      for (const std::string& frame : tally.*list) (all.*list).push_back(tally.side.Text() + frame);
    }
  }
  // The total's Right() is worked out from the lengths of its lists, so this row can be printed
  // only after the lists are merged.
  counts("all", all);
  for (const std::string& frame : all.missed) out << "  missed: " << frame << '\n';
  for (const std::string& frame : all.wrong_year) out << "  wrong year: " << frame << '\n';
  for (const std::string& frame : all.wrong_value) out << "  wrong value: " << frame << '\n';
  for (const std::string& frame : all.wrong_target) out << "  wrong target: " << frame << '\n';
}

struct FrameSet {
  const simulator::PoseRange& poses;
  const simulator::Conditions& conditions;
  Seed first_seed = kFirstSeed;
  cv::Size frame = simulator::kFrameSize;
};

// The frames that `numbers` names among those of a side, the `index`-th of those that the set measures.
template <typename Numbers>
SideTally MeasureSide(StillRecogniser& recogniser, const NoteSide& side, std::size_t index,
                      const FrameSet& set, const Numbers& numbers) {
  // At index 3 of the occluded set, frame 7 has the seed 50,000,000 + 3 * 100,000 + 7 =
  // 50,300,007.
  const Seed first_seed = set.first_seed + index * kSeedsOfSide;
  // The tilt comes from the side's first seed and not from the frame's, so the frames of a side
  // show the same print whichever numbers are asked for.
  const simulator::Print print = PrintOf(side, simulator::Random(first_seed).UpTo(1));
  const specimens::Layout& layout = specimens::LayoutOf(side);
  // Occluders are aimed at the year marks, where they could do the most harm.
  const std::vector<cv::Rect2f> aims = specimens::YearMarksOf(layout);
  SideTally tally{.side = side};
  for (const int number : numbers) {
    const Seed seed = first_seed + number;
    const simulator::Photo photo = RandomFrame(print, set.poses, set.conditions, seed, aims, set.frame);
    Count(tally, seed, recogniser.Recognise(photo.image), !training::HidesADetail(layout, photo));
  }
  return tally;
}

std::vector<SideTally> Measure(StillRecogniser&& recogniser, const std::vector<NoteSide>& sides,
                               const FrameSet& set, int frames_per_side, Share share = {}) {
  std::vector<SideTally> tallies;
  for (size_t index = 0; index < sides.size(); ++index) {
    // Sides are dealt out in turn: of 3 shares, number 1 takes the indexes 1, 4, 7 and so on. The
    // index still counts the skipped sides, so a side keeps its seeds however the work is split.
    // `of` must not be 0.
    if (static_cast<int>(index % share.of) != share.number) continue;
    tallies.push_back(
        MeasureSide(recogniser, sides[index], index, set, std::views::iota(0, frames_per_side)));
  }
  return tallies;
}

}  // namespace

std::vector<SideTally> MeasureRecognition(int frames_per_side, Share share, cv::Size frame) {
  return Measure(StillRecogniser(), specimens::AllSides(),
                 {simulator::kRecognitionPoses, simulator::kIndoorFrame, kFirstSeed, frame}, frames_per_side,
                 share);
}

std::vector<SideTally> MeasureOccluded(int frames_per_side, Share share, cv::Size frame) {
  return Measure(StillRecogniser(), specimens::AllSides(),
                 {simulator::kRecognitionPoses, simulator::kOccludedFrame, kFirstOccludedSeed, frame},
                 frames_per_side, share);
}

SideTally MeasureOccludedFrames(const specimens::NoteSide& side, const std::vector<int>& numbers,
                                cv::Size frame) {
  const std::vector<NoteSide>& sides = specimens::AllSides();
  // The place in the full list sets the seeds, so number 113 here is the same photo as frame 113
  // of MeasureOccluded at the same frame size. For a side that is not in the list it equals the
  // list's size, and sides.at throws std::out_of_range.
  const auto index = static_cast<std::size_t>(std::ranges::find(sides, side) - sides.begin());
  StillRecogniser recogniser;
  return MeasureSide(recogniser, sides.at(index), index,
                     {simulator::kRecognitionPoses, simulator::kOccludedFrame, kFirstOccludedSeed, frame},
                     numbers);
}

std::vector<SideTally> MeasureOccludedAnywhere(int frames_per_side, Share share, cv::Size frame) {
  return Measure(
      StillRecogniser(), specimens::AllSides(),
      {simulator::kRecognitionPoses, simulator::kOccludedAnywhereFrame, kFirstOccludedAnywhereSeed, frame},
      frames_per_side, share);
}

std::vector<SideTally> MeasureHarsh(int frames_per_side, Share share, cv::Size frame) {
  return Measure(StillRecogniser(), specimens::AllSides(),
                 {simulator::kHarshPoses, simulator::kHarshOccludedFrame, kFirstHarshSeed, frame},
                 frames_per_side, share);
}

void PrintRecognition(int frames_per_side, std::ostream& out, Share share, cv::Size frame) {
  PrintTable(MeasureRecognition(frames_per_side, share, frame), out);
}

void PrintOccluded(int frames_per_side, std::ostream& out, Share share, cv::Size frame) {
  PrintTable(MeasureOccluded(frames_per_side, share, frame), out);
}

void PrintOccludedAnywhere(int frames_per_side, std::ostream& out, Share share, cv::Size frame) {
  PrintTable(MeasureOccludedAnywhere(frames_per_side, share, frame), out);
}

void PrintHarsh(int frames_per_side, std::ostream& out, Share share, cv::Size frame) {
  PrintTable(MeasureHarsh(frames_per_side, share, frame), out);
}

// FrameSet's defaults give the first seed and the frame size. The index counts within
// SidesWithRules, so a side has the seeds of MeasureRecognition only if it stands at the same
// place in both lists.
std::vector<SideTally> MeasureCascades(int frames_per_side, const simulator::Conditions& conditions) {
  return Measure(StillRecogniser(ByCascades), training::SidesWithRules(),
                 {simulator::kCascadePoses, conditions}, frames_per_side);
}

void PrintCascades(int frames_per_side, std::ostream& out) {
  // The threshold is not set back here, so it also holds for what runs later in the process, such
  // as the next areas of an `all` run.
  Log::SetThreshold(Log::Level::Warning);
  out << "In ordinary indoor light\n";
  PrintTable(MeasureCascades(frames_per_side, simulator::kIndoorFrame), out);
  out << "\nIn harsh conditions\n" << std::flush;
  PrintTable(MeasureCascades(frames_per_side, simulator::kHarshFrame), out);
}

}  // namespace valmora::accuracy
