/*
 * Takes simulated photos of one note, its older modifications and unrelated sides, runs the search
 * chains over each photo and groups the scenes handed to the detectors by file path. Look makes
 * one photo with its sightings, and the SeenOn functions run it in bulk on OpenCV's threads.
 * TrainCheckDetectors merges their results on one thread, then Train picks scenes and settings by
 * the kind of detector. Close-ups are taken at the placements that the walks recorded, so the
 * walks must come first.
 */
#include "training/check/detectors.h"

#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "simulator/copies.h"
#include "specimens/check/windows.h"
#include "training/check/close_ups.h"
#include "training/check/guided_walk.h"
#include "training/check/photos.h"

namespace valmora::training {
namespace {

using simulator::Print;
using simulator::Seed;
using specimens::NoteSide;
using specimens::View;

// Divided over the eight prints of PrintsOf, this makes 20 photos of each print in each view.
constexpr int kPhotosInEachView = 160;
constexpr int kOlderPhotos = 40;
constexpr int kStrangers = 276;  // Six of each side.
constexpr int kMicroCloseUps = 900;
constexpr int kColourCloseUps = 300;
constexpr double kSloppiness = 1.25;
constexpr double kAnswerError = 2;

// Everything gathered for one ".vect" file. The walks add one scene and one placement per
// sighting, so an entry has at least one placement, which the modulo in CloseUpScenes relies on.
// The finder and working kept are those of the latest sighting.
struct Detector {
  SignCheckVq::HogFinder finder;
  SignCheckVq::Working working;
  std::vector<HogScene> scenes;
  std::vector<Placement> placements;
};

// What the chains saw in one photo.
struct Seen {
  std::vector<Sighting> sightings;
  simulator::Mapping photo_from_note;
};

// Keeps the random streams of the sets apart as long as the index stays below 10,000: value 1000,
// set 2, index 5 gives 100,020,005. Sets 0 to 3 are taken here, and the networks' seeds start at
// an offset of 50,000.
Seed SeedOf(int value, int set, int index) { return 100'000ULL * value + 10'000ULL * set + index; }

Seen Look(int value, View view, const Print& print, const std::optional<NoteSide>& note, Seed seed,
          double scale) {
  simulator::Shot shot = ShotOf(value, view, simulator::kHarshCheckPhoto, seed, kSloppiness);
  shot.scale = scale;
  // Nobody tilts by exactly the angle of the frame.
  const double squeeze = 1 + simulator::Random(seed).Within(view == View::Tilted ? 0.07 : 0.02);
  const float middle = static_cast<float>(shot.size.height) / 2;
  // Stretches or flattens the frame about the middle row. With a height of 1000 and a squeeze of
  // 1.05, a corner at y = 100 moves to 500 - 400 * 1.05 = 80. This must precede the photo, whose
  // mapping has to describe the moved corners.
  for (cv::Point2f& corner : shot.corners)
    corner.y = middle + (corner.y - middle) * static_cast<float>(squeeze);

  const simulator::Photo photo = RgbPhoto(print, shot);
  return {WalkChains({value, view, note, kAnswerError, seed}, photo), photo.photo_from_note};
}

// Landmarks must be found wherever the band is, and on a copy too, which then earns a verdict.
std::vector<Print> PrintsOf(const NoteSide& note) {
  std::vector<Print> prints;
  for (const auto& [width, tilt] : {std::pair{4710, 0.0},
                                    {4710, 1.0},
                                    {2600, 0.0},
                                    {3000, 1.0},
                                    {4000, 0.5},
                                    {6000, 0.15},
                                    {3500, 0.85}}) {
    prints.emplace_back(Render(note, width, {.tilt = tilt}));
  }
  // The copy is made from the first print, so the scale is that print's pixel width over the
  // note's width in millimetres.
  const double pixels_per_mm = prints[0].Size().width / LayoutOf(note).size.width;
  prints.emplace_back(CopyOf(prints[0].Picture(), pixels_per_mm, simulator::CopyKind::ColourLaser, 1));
  return prints;
}

std::vector<Seen> SeenOnNote(int value) {
  const NoteSide note = specimens::CheckedFront(value);
  const std::vector<Print> prints = PrintsOf(note);
  return Gather(2 * kPhotosInEachView, [&](int i) {
    const bool straight = i < kPhotosInEachView;
    return Look(value, straight ? View::Straight : View::Tilted, prints[i % prints.size()], note,
                SeedOf(value, 0, i), straight ? 1 : 0.75);
  });
}

bool IsOlder(const NoteSide& side, int value) {
  return side.value == value && side.IsFront() && side.year < specimens::CheckedFront(value).year;
}

// The pre-check tells the older modifications by offsets, so it must find their landmarks.
std::vector<Seen> SeenOnOlderNotes(int value) {
  std::vector<Seen> all;
  for (const NoteSide& side : specimens::AllSides()) {
    if (!IsOlder(side, value)) continue;
    const Print print(Render(side, 2400));
    // Years less than 100 apart can't share a seed here, and 40 photos keep the index well under
    // the 10,000 of a set.
    for (Seen& seen : Gather(kOlderPhotos, [&](int i) {
           return Look(value, View::Straight, print, side, SeedOf(value, 1, side.year + 100 * i), 0.4);
         })) {
      // The older side still sets off the later searches of the chain, but only the detectors with
      // "ModifCheck" in their path are to learn from it.
      std::erase_if(seen.sightings, [](const Sighting& sighting) {
        return sighting.finder.CascadePath.find("ModifCheck") == std::string::npos;
      });
      all.push_back(std::move(seen));
    }
  }
  return all;
}

// Every other side, and prints that are no notes. Only the first search of each chain sees them.
std::vector<Seen> SeenOnStrangers(int value) {
  const std::vector<NoteSide>& sides = specimens::AllSides();
  const auto pictures = Gather(std::ssize(sides), [&](int i) { return Render(sides[i], 1000); });
  return Gather(kStrangers, [&](int i) {
    const Seed seed = SeedOf(value, 2, i);
    const NoteSide& side = sides[i % sides.size()];
    // The note itself and its older modifications would be labelled as having nothing to find, so
    // their turns show a frame without a note instead.
    const bool is_own = side == specimens::CheckedFront(value) || IsOlder(side, value);
    const cv::Mat picture = is_own ? FrameWithoutNote(simulator::kClean, seed) : pictures[i % sides.size()];
    // With 46 sides, the first 184 photos are straight, four of each side, and the last 92 tilted,
    // two of each.
    return Look(value, i < kStrangers * 2 / 3 ? View::Straight : View::Tilted, picture, std::nullopt, seed,
                0.15);
  });
}

// In the areas that the chain chose: the genuine print, and as often a `refused` one with nothing to find.
std::vector<HogScene> CloseUpScenes(const Detector& detector, int value, Subject refused, int count) {
  const NoteSide note = specimens::CheckedFront(value);
  const CloseUps close_ups(note);
  return Gather(count, [&](int i) {
    // Halving the index gives both pictures of a pair the same placement: 0 and 1 use the first, 2
    // and 3 the second. Genuine and refused print are thus seen in equal areas, though with
    // different seeds.
    const Placement& placement = detector.placements[i / 2 % detector.placements.size()];
    const bool genuine = i % 2 == 0;
    const cv::Mat area = close_ups.Take(placement, genuine ? Subject::Genuine : refused, SeedOf(value, 3, i));
    return SceneOf({detector.finder, placement.in_photo, detector.working, detector.working.ImageOf(area)},
                   genuine ? std::optional(note) : std::nullopt, placement.photo_from_note);
  });
}

// Chooses the training material by the kind of detector. One that counts micro-elements learns
// from close-ups alone and uses the scenes of the walks only through their placements. One that
// needs colour adds close-ups to those scenes, and the others use the scenes as they are.
TrainedHog Train(Detector& detector, int value) {
  const SignCheckVq::HogFinder& finder = detector.finder;
  HogTraining training{.window = finder.Window(), .hit_threshold = finder.Level / 2};
  if (CountsMicroPrint(finder)) {
    training.hit_threshold = finder.Level;
    training.positives = 4000;
    training.mining_rounds = 5;
    training.pixels_per_round = 25e6;
    training.strictness = 0.5;
    // These scenes need no mixing: genuine and refused ones alternate and five is odd, so every
    // fifth scene falls on both kinds in turn.
    return TrainHog(CloseUpScenes(detector, value, Subject::Copy, kMicroCloseUps), training);
  }
  if (specimens::NeedsColour(finder.CascadePath)) {
    std::ranges::move(CloseUpScenes(detector, value, Subject::FlawlessGrey, kColourCloseUps),
                      std::back_inserter(detector.scenes));
    training.mining_rounds = 5;
    training.strictness = 0.5;
  }
  // Mixed, so that every fifth scene is a fair sample to hold out.
  cv::RNG random(1);
  // A Fisher-Yates shuffle: uniform excludes its upper bound, so scene i - 1 swaps with one at 0
  // to i - 1. The fixed seed repeats the same order on each run.
  for (int i = static_cast<int>(detector.scenes.size()); i > 1; --i) {
    std::swap(detector.scenes[i - 1], detector.scenes[random.uniform(0, i)]);
  }
  return TrainHog(detector.scenes, training);
}

}  // namespace

void TrainCheckDetectors(int value, const std::filesystem::path& folder) {
  std::map<std::string, Detector> detectors;
  Log::Info(Format("{0}: taking photos", value));
  for (const auto look : {SeenOnNote, SeenOnOlderNotes, SeenOnStrangers}) {
    for (Seen& seen : look(value)) {
      for (Sighting& sighting : seen.sightings) {
        // The first sighting of a path creates its entry, so a detector that no walk reaches gets
        // no file.
        Detector& detector = detectors[sighting.finder.CascadePath];
        detector.finder = sighting.finder;
        detector.working = sighting.working;
        detector.scenes.push_back(std::move(sighting.scene));
        detector.placements.push_back({sighting.in_photo, seen.photo_from_note});
      }
    }
  }
  for (auto& [path, detector] : detectors) {
    const TrainedHog trained = Train(detector, value);
    WriteVect(folder / path, trained.coefficients);
    Log::Info(Format("{0}: {1}", path, trained.Summary()));
  }
}

}  // namespace valmora::training
