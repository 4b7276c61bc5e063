/*
 * Measures the tracker alone on simulated photos, in sets of indoor, harsh, half-note and empty
 * frames. MeasureTracker loads the index once, renders a print for each side, looks for targets in
 * parallel and then hands the sightings one by one to Count, which sorts mistakes by how far the
 * target is from the side shown. PrintTracker prints a row for each set and then names some of the
 * failed frames.
 */
#include "accuracy/tracker.h"

#include <iomanip>
#include <opencv2/core/utility.hpp>
#include <stdexcept>

#include "accuracy/prints.h"
#include "platform/base/text.h"
#include "platform/tracker/finder.h"
#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora::accuracy {
namespace {

using simulator::Seed;
using specimens::NoteSide;

constexpr simulator::PoseRange kAnyPose{{0.4, 1.1}, 180, 35};

bool ShareADesign(const NoteSide& a, const NoteSide& b) {
  const auto is_classic = [](const NoteSide& side) {
    return specimens::LayoutOf(side).style == specimens::Style::Classic;
  };
  return a.value == b.value && a.side == b.side && is_classic(a) && is_classic(b);
}

void Count(TrackerTally& tally, const std::optional<NoteSide>& shown, Seed seed,
           const std::optional<tracker::Sighting>& sighting) {
  ++tally.frames;
  const std::string frame = Format("{0}#{1}", shown ? shown->Text() : "none", seed);
  if (!sighting) {
    // Finding nothing in a frame without a note is the right outcome, and only adds to the frame
    // count.
    if (shown) tally.missed.push_back(frame);
    return;
  }
  const NoteSide found = specimens::ParseNoteSide(sighting->target).value();
  if (found == shown) return;
  // An empty `shown` must be tested first, as the later cases read its value. For a 50 of 1997, a
  // 100 goes to wrong_value; the same side of a 50 of 2004 goes to look_alike if both layouts are
  // classic, and its other side to wrong_design.
  auto& list = !shown || found.value != shown->value ? tally.wrong_value
               : ShareADesign(found, *shown)         ? tally.look_alike
                                                     : tally.wrong_design;
  list.push_back(Format("{0} as {1}", frame, sighting->target));
}

void PrintFrames(std::ostream& out, std::string_view heading, const std::vector<std::string>& frames) {
  constexpr size_t kMostNamed = 20;
  if (frames.empty()) return;
  out << "    " << heading << ':';
  for (size_t i = 0; i < std::min(frames.size(), kMostNamed); ++i) out << (i == 0 ? " " : ", ") << frames[i];
  out << (frames.size() > kMostNamed ? ", ...\n" : "\n");
}

}  // namespace

TrackerAccuracy MeasureTracker(int frames_per_side) {
  const auto index = tracker::TargetIndex::Load();
  if (!index) throw std::runtime_error("The tracker has no index");
  TrackerAccuracy accuracy;
  Seed first_seed = 0;
  for (const NoteSide& side : specimens::AllSides()) {
    const simulator::Print print = PrintOf(side, simulator::Random(first_seed).UpTo(1));
    const auto measure = [&](TrackerTally& tally, const std::optional<NoteSide>& shown,
                             const auto& frame_of) {
      // Each frame has its own slot, so the threads write without a lock. The tally is filled
      // afterwards on one thread, which also keeps its lists in the order of the seeds.
      std::vector<std::optional<tracker::Sighting>> sightings(frames_per_side);
      cv::parallel_for_({0, frames_per_side}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
          sightings[i] = tracker::Find(*index, frame_of(first_seed + i));
      });
      for (int i = 0; i < frames_per_side; ++i) Count(tally, shown, first_seed + i, sightings[i]);
      // Each set takes its own 100,000 seeds: those of the first side start at 0, 100,000, 200,000
      // and 300,000, and the next side begins at 400,000. This must come after the loops above,
      // which still need the old start.
      first_seed += 100'000;
    };
    using namespace simulator;
    measure(accuracy.indoor, side,
            [&](Seed seed) { return RandomFrame(print, kRecognitionPoses, kIndoorFrame, seed).image; });
    measure(accuracy.harsh, side,
            [&](Seed seed) { return RandomFrame(print, kAnyPose, kHarshFrame, seed).image; });
    measure(accuracy.half_note, side,
            [&](Seed seed) { return HalfNoteFrame(print, kIndoorFrame, seed).image; });
    measure(accuracy.no_note, std::nullopt, [&](Seed seed) { return FrameWithoutNote(kIndoorFrame, seed); });
  }
  return accuracy;
}

void PrintTracker(int frames_per_side, std::ostream& out) {
  const TrackerAccuracy accuracy = MeasureTracker(frames_per_side);
  const std::vector<std::pair<std::string_view, const TrackerTally&>> sets{
      {"indoor", accuracy.indoor},
      {"harsh", accuracy.harsh},
      {"half a note", accuracy.half_note},
      {"no note", accuracy.no_note}};
  const auto row = [&](std::string_view name, const auto&... columns) {
    out << std::left << std::setw(12) << name << std::right;
    ((out << std::setw(14) << columns), ...) << '\n';
  };
  row("set", "frames", "right value", "missed", "look-alike", "wrong design", "wrong value");
  for (const auto& [name, tally] : sets) {
    // Look-alikes and wrong designs still count as the right value: with 40 frames, 1 missed and 1
    // of a wrong value, this column shows 95.0 %.
    row(name, tally.frames, ToFixedText(100 * tally.ShareWithRightValue(), 1) + " %", tally.missed.size(),
        tally.look_alike.size(), tally.wrong_design.size(), tally.wrong_value.size());
  }
  for (const auto& [name, tally] : sets) {
    out << name << '\n';
    PrintFrames(out, "missed", tally.missed);
    PrintFrames(out, "look-alike", tally.look_alike);
    PrintFrames(out, "wrong design", tally.wrong_design);
    PrintFrames(out, "wrong value", tally.wrong_value);
  }
}

}  // namespace valmora::accuracy
