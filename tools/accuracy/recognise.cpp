#include "accuracy/recognise.h"

#include <iomanip>

#include "accuracy/prints.h"
#include "evaluate/still_recogniser.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "recognition/driver/image_targets.h"
#include "simulator/camera.h"
#include "training/cascades/windows.h"

namespace valmora::accuracy {
namespace {

using simulator::Seed;
using specimens::NoteSide;

constexpr Seed kFirstSeed = 40'000'000;
constexpr Seed kSeedsOfSide = 100'000;

// The two backs of the 10 are one design.
NoteSide ExpectedAnswer(NoteSide side) {
  if (side.value == 10 && !side.IsFront()) side.year = 2004;
  return side;
}

void Count(SideTally& tally, Seed seed, const BanknoteDetectResult& result) {
  ++tally.frames;
  if (result.FindedTarget && result.FindedTarget->Banknote().GetNominalLong() != tally.side.value) {
    tally.wrong_target.push_back(Format("#{0} as {1}", seed, TargetNameOf(result.FindedTarget->Banknote())));
  }
  if (!result.FindedBanknote) {
    tally.missed.push_back(Format("#{0} {1}", seed, ReasonOf(result)));
  } else if (const std::string answer = TargetNameOf(*result.FindedBanknote);
             answer != ExpectedAnswer(tally.side).Text()) {
    tally.wrong_answer.push_back(Format("#{0} as {1}", seed, answer));
  }
}

void PrintTable(const std::vector<SideTally>& tallies, std::ostream& out) {
  const auto row = [&](std::string_view first, const auto&... columns) {
    out << std::left << std::setw(14) << first << std::right;
    ((out << std::setw(14) << columns), ...) << '\n';
  };
  const auto counts = [&](std::string_view first, const SideTally& tally) {
    row(first, tally.frames, ToFixedText(100.0 * tally.Right() / tally.frames, 1) + " %", tally.missed.size(),
        tally.wrong_answer.size(), tally.wrong_target.size());
  };
  row("side", "frames", "right", "missed", "wrong answer", "wrong target");
  SideTally all;
  for (const SideTally& tally : tallies) {
    counts(tally.side.Text(), tally);
    all.frames += tally.frames;
    for (const auto list : {&SideTally::missed, &SideTally::wrong_answer, &SideTally::wrong_target}) {
      for (const std::string& frame : tally.*list) (all.*list).push_back(tally.side.Text() + frame);
    }
  }
  counts("all", all);
  for (const std::string& frame : all.missed) out << "  missed: " << frame << '\n';
  for (const std::string& frame : all.wrong_answer) out << "  wrong answer: " << frame << '\n';
  for (const std::string& frame : all.wrong_target) out << "  wrong target: " << frame << '\n';
}

std::vector<SideTally> Measure(StillRecogniser&& recogniser, const std::vector<NoteSide>& sides,
                               const simulator::PoseRange& poses, const simulator::Conditions& conditions,
                               int frames_per_side) {
  std::vector<SideTally> tallies;
  for (const NoteSide& side : sides) {
    const Seed first_seed = kFirstSeed + tallies.size() * kSeedsOfSide;
    const simulator::Print print = PrintOf(side, simulator::Random(first_seed).UpTo(1));
    SideTally& tally = tallies.emplace_back(SideTally{.side = side});
    for (Seed seed = first_seed; seed < first_seed + frames_per_side; ++seed) {
      Count(tally, seed, recogniser.Recognise(RandomFrame(print, poses, conditions, seed).image));
    }
  }
  return tallies;
}

}  // namespace

std::vector<SideTally> MeasureRecognition(int frames_per_side) {
  return Measure(StillRecogniser(), specimens::AllSides(), simulator::kRecognitionPoses,
                 simulator::kIndoorFrame, frames_per_side);
}

void PrintRecognition(int frames_per_side, std::ostream& out) {
  PrintTable(MeasureRecognition(frames_per_side), out);
}

std::vector<SideTally> MeasureCascades(int frames_per_side, const simulator::Conditions& conditions) {
  return Measure(StillRecogniser(ByCascades), training::SidesWithRules(), simulator::kCascadePoses,
                 conditions, frames_per_side);
}

void PrintCascades(int frames_per_side, std::ostream& out) {
  Log::SetThreshold(Log::Level::Warning);
  out << "In ordinary indoor light\n";
  PrintTable(MeasureCascades(frames_per_side, simulator::kIndoorFrame), out);
  out << "\nIn harsh conditions\n" << std::flush;
  PrintTable(MeasureCascades(frames_per_side, simulator::kHarshFrame), out);
}

}  // namespace valmora::accuracy
