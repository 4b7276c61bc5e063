/*
 * Simulates pairs of photos, runs the pre-check and the full check on them, and tallies the
 * verdicts. Both public measurements go through Measure: Subjects prepares the pictures once,
 * Judge photographs and judges one pair, and Count adds the outcome to the tally. The variation
 * within a pair is drawn from its seed, so a surprise can be simulated again from the seed it is
 * listed with. The two print functions lay these tallies out as tables.
 */
#include "accuracy/check.h"

#include <algorithm>
#include <iomanip>
#include <stdexcept>

#include "evaluate/muted_output.h"
#include "platform/base/text.h"
#include "signcheck/modification/bnk_modification_checker.h"
#include "signcheck/sign_checkers.h"
#include "simulator/copies.h"
#include "simulator/sensor.h"
#include "specimens/check/windows.h"
#include "training/check/photos.h"

namespace valmora::accuracy {
namespace {

using SignCheckVq::FindResult;
using SignCheckVq::SignCheckResult;
using simulator::Seed;
using specimens::NoteSide;
using specimens::View;

// A printed note is far sharper than the photo's 30 pixels a millimetre: at 51 its finest lines reach the
// camera as they would, where a picture barely finer than the photo took their contrast away before it.
constexpr int kPictureWidth = 8000;
// For Subject::OtherNote, whose picture is rendered anew for each pair instead of once in the
// constructor.
constexpr int kOtherNoteWidth = 2000;
constexpr Seed kFirstSeed = 7'000'000'000;  // Far from those of the training.

// What lies before the camera for each of the two photos.
class Subjects {
 public:
  // Keeps a reference to the set, which must outlive this object.
  Subjects(int value, const CheckSet& set) : note_(specimens::CheckedFront(value)), set_(set) {
    // Relies on the order of Subject: Genuine, NotTilted and Copy need the straight picture. A new
    // subject placed before Copy would get one too.
    if (set.subject <= Subject::Copy) pictures_.push_back(Render(note_, kPictureWidth));
    if (set.subject == Subject::Genuine) pictures_.push_back(Render(note_, kPictureWidth, {.tilt = 1}));
    for (const NoteSide& side : specimens::AllSides()) {
      // The back of the checked note counts as another note; its other fronts are other
      // modifications.
      if (side.value != value || !side.IsFront()) {
        other_notes_.push_back(side);
      } else if (side != note_ && set.subject == Subject::OtherModification) {
        pictures_.push_back(Render(side, kPictureWidth));
      }
    }
  }

  // Having no pictures is normal for OtherNote and NoNote, which make theirs in StillPicture.
  bool IsEmpty() const { return set_.subject == Subject::OtherModification && pictures_.empty(); }

  // The straight view comes first and the tilted one second, as Judge indexes them. Copies of a
  // cv::Mat share their pixels, so the two still pictures must not be changed in place.
  std::array<cv::Mat, 2> Pictures(Seed seed) const {
    if (set_.subject == Subject::Genuine) return {pictures_[0], pictures_[1]};
    const cv::Mat still = StillPicture(seed);
    return {still, still};
  }

 private:
  cv::Mat StillPicture(Seed seed) const {
    if (set_.subject == Subject::NoNote) return FrameWithoutNote(simulator::kClean, seed);
    if (set_.subject == Subject::OtherNote)
      return Render(other_notes_[seed % other_notes_.size()], kOtherNoteWidth);
    // Must come after the two cases above: for them pictures_ is empty, and the remainder would
    // divide by zero. Consecutive seeds take the pictures in turn.
    if (set_.subject != Subject::Copy) return pictures_[seed % pictures_.size()];
    const double pixels_per_mm = kPictureWidth / LayoutOf(note_).size.width;
    if (set_.copy == simulator::CopyKind::ContinuousTone) {
      return simulator::ContinuousToneCopyOf(pictures_[0], pixels_per_mm,
                                             simulator::Random(seed, 1).In(set_.dots_per_inch), seed);
    }
    return CopyOf(pictures_[0], pixels_per_mm, set_.copy, seed);
  }

  NoteSide note_;
  const CheckSet& set_;
  std::vector<cv::Mat> pictures_;
  std::vector<NoteSide> other_notes_;
};

struct Judged {
  Seed seed = 0;
  bool precheck = false;
  FindResult result;
};

// `softening` is a further blur of both photos, as a Gaussian sigma in their pixels.
Judged Judge(int value, const std::array<cv::Mat, 2>& pictures, Seed seed, const simulator::Conditions& light,
             double softening) {
  const auto photo = [&](View view) {
    const int index = view == View::Tilted;
    // Gives each photo a seed of its own: pair 10 uses 20 and 21, pair 11 uses 22 and 23.
    const auto shot = training::ShotOf(value, view, light, 2 * seed + index);
    cv::Mat image = training::RgbPhoto(pictures[index], shot).image;
    simulator::Blur(image, softening);
    return image;
  };
  const cv::Mat straight = photo(View::Straight);
  SignCheckVq::SignCheckModules modules;
  // The full check runs even when the pre-check refuses the photo, so a tally can hold more
  // originals than passed pre-checks.
  Judged judged{
      seed,
      BnkModificationChecker().CheckBnkModification(straight, Convertors::GetNominalByStr(ToText(value))),
      RunSignCheck(value, specimens::CheckedFront(value).year, straight, photo(View::Tilted), modules)};
  // Count runs after this, so whatever it reads from the result must not need the disposed images.
  judged.result.DisposeResultMats();
  return judged;
}

// BandLost and NotOriginal leave the pre-check aside: a copy that passes it is still as expected
// while the verdict is not Original. Refused needs both to turn the pair down.
bool IsExpected(Expected expected, const Judged& judged) {
  const int score = judged.result.SignCheckResultPatialValue();
  const bool original = judged.result.SignCheckResultEnum() == SignCheckResult::Original;
  switch (expected) {
    case Expected::FullScore:
      return judged.precheck && score == 5;
    case Expected::Original:
      return judged.precheck && original;
    case Expected::BandLost:
      return score == 4 && !judged.result.SparkResult();
    case Expected::NotOriginal:
      return !original;
    case Expected::Refused:
      return !judged.precheck && !original;
    case Expected::Anything:
      return true;
  }
  // Reached only by a value outside the enum. With no default case, the compiler can warn when a
  // new enumerator is not handled.
  return false;
}

void Count(Expected expected, const Judged& judged, CheckTally& tally) {
  const FindResult& result = judged.result;
  ++tally.pairs;
  tally.precheck_passed += judged.precheck;
  tally.original += result.SignCheckResultEnum() == SignCheckResult::Original;
  tally.imitation += result.SignCheckResultEnum() == SignCheckResult::Imitation;
  tally.try_again += result.SignCheckResultEnum() == SignCheckResult::TryAgain;
  tally.full_score += result.SignCheckResultPatialValue() == 5;
  // The order is that of CheckTally::points, which PrintCheck unpacks by position. A result with
  // an error earns no points, whatever these flags say.
  const std::array earned{!result.IsBlackWhiteImage(), result.HasWaveAtomPoint(), result.HasPatternPoint(),
                          result.HasMicroelementsPoint(), result.SparkResult()};
  for (std::size_t point = 0; point < earned.size(); ++point)
    tally.points[point] += earned[point] && !result.IsError();
  // A pair adds at most one surprise, so pairs less surprises is the number judged as expected;
  // the accuracy test counts on that.
  if (IsExpected(expected, judged)) return;
  tally.surprises.push_back(Format("seed {0}: pre-check {1}; {2} {3}", judged.seed,
                                   judged.precheck ? "passed" : "refused", result.SignCheckResultStr(),
                                   result.FullError()));
}

// Pairs from `first_seed` on, each of both photos blurred by a further `softening(seed)`.
CheckTally Measure(int value, const CheckSet& set, int pairs, Seed first_seed,
                   const simulator::Conditions& light, const auto& softening) {
  const MutedOutput muted;
  const Subjects subjects(value, set);
  CheckTally tally;
  if (subjects.IsEmpty()) return tally;
  const auto judge = [&](int i) {
    // Depends on the index alone, so the order in which pairs are judged does not change them.
    const Seed seed = first_seed + i;
    return Judge(value, subjects.Pictures(seed), seed, light, softening(seed));
  };
  for (const Judged& judged : training::Gather(pairs, judge)) Count(set.expected, judged, tally);
  return tally;
}

// Far from those of the training: each note and set has a block of seeds of its own.
Seed FirstSeed(int value, std::size_t block) { return kFirstSeed + 100'000ULL * value + 10'000ULL * block; }

constexpr double kBlurs[] = {0.5, 0.75, 1, 1.25, 1.5, 1.75, 2};

// setw holds for one output, so it is repeated for each cell. Longer text is not cut but shifts
// the row. The flush shows a row as soon as it is measured.
void PrintRow(std::ostream& out, std::string_view name, const auto&... cells) {
  out << std::left << std::setw(20) << name << std::right;
  ((out << std::setw(10) << cells), ...) << std::endl;
}

}  // namespace

CheckTally MeasureCheck(int value, const CheckSet& set, int pairs) {
  // Compares addresses, not contents, because the place in the list chooses the seeds. A copy of a
  // listed set throws.
  const auto* listed = std::ranges::find(kCheckSets, &set, [](const CheckSet& each) { return &each; });
  if (listed == kCheckSets.end()) throw std::invalid_argument("MeasureCheck takes one of kCheckSets");
  const auto block = static_cast<std::size_t>(listed - kCheckSets.begin());
  return Measure(value, set, pairs, FirstSeed(value, block), simulator::kIndoorCheckPhoto,
                 [&](Seed seed) { return simulator::Random(seed, 2).In(set.softening); });
}

// Takes the first of kCheckSets for its pairs, so the genuine set must stay there.
CheckTally MeasureCheckAtBlur(int value, double blur, int pairs) {
  simulator::Conditions light = simulator::kIndoorCheckPhoto;
  light.clean_chance = 0;
  // A range with equal ends leaves nothing to draw.
  light.blur = {blur, blur};
  light.motion_blur = 0;
  // The block after the sets': every blur has the same pairs, so that only the blur differs between them.
  return Measure(value, kCheckSets[0], pairs, FirstSeed(value, kCheckSets.size()), light,
                 [](Seed) { return 0.0; });
}

void PrintCheck(int genuine_pairs, std::ostream& out) {
  for (const int value : training::kCheckedValues) {
    PrintRow(out, ToText(value), "pairs", "pre-check", "Original", "Imitation", "score 5", "colour", "atoms",
             "pattern", "micro", "band");
    // Gathered while the rows are printed and written below them, so that the table stays whole.
    std::string surprises;
    for (const CheckSet& set : kCheckSets) {
      // With 24 genuine pairs a share of 0.2 gives 4.8, cut to 4. With 4 it gives 0.8, cut to 0
      // and raised to 1, so that no set is skipped.
      const CheckTally tally =
          MeasureCheck(value, set, std::max(1, static_cast<int>(genuine_pairs * set.share)));
      const auto& [colour, atoms, pattern, micro, band] = tally.points;
      PrintRow(out, set.name, tally.pairs, tally.precheck_passed, tally.original, tally.imitation,
               tally.full_score, colour, atoms, pattern, micro, band);
      for (const std::string& surprise : tally.surprises)
        surprises += Format("  {0}, {1}\n", set.name, surprise);
    }
    out << surprises << std::endl;
  }
}

void PrintCheckBlur(int pairs, std::ostream& out) {
  for (const int value : training::kCheckedValues) {
    PrintRow(out, ToText(value) + ", blur", "pairs", "pre-check", "Original", "Try again", "Imitation",
             "score 5");
    for (const double blur : kBlurs) {
      // The seeds do not depend on the blur, so the rows of a note can be compared directly.
      const CheckTally tally = MeasureCheckAtBlur(value, blur, pairs);
      PrintRow(out, ToFixedText(blur, 2) + " px", tally.pairs, tally.precheck_passed, tally.original,
               tally.try_again, tally.imitation, tally.full_score);
    }
    out << std::endl;
  }
}

}  // namespace valmora::accuracy
