#include "accuracy/check.h"

#include <algorithm>
#include <iomanip>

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
constexpr int kOtherNoteWidth = 2000;
constexpr Seed kFirstSeed = 7'000'000'000;  // Far from those of the training.

struct SetRow {
  const char* name;
  double share;  // Of the number of genuine pairs.
};

// In the order of CheckSet.
constexpr SetRow kSets[] = {{"genuine", 1},
                            {"not tilted", 0.2},
                            {"genuine, softer", 0.5},
                            {"grey copy", 0.5},
                            {"colour laser", 0.5},
                            {"inkjet", 0.5},
                            {"screen", 0.5},
                            {"tone 150-200 dpi", 0.7},
                            {"tone 200-250 dpi", 0.7},
                            {"tone 250-300 dpi", 0.7},
                            {"tone 300-350 dpi", 0.7},
                            {"tone 350-400 dpi", 0.7},
                            {"tone 400-720 dpi", 0.5},
                            {"other modification", 0.5},
                            {"other note", 0.5},
                            {"no note", 0.2}};

// In the order of the continuous-tone sets.
constexpr simulator::Range kToneBands[] = {{150, 200}, {200, 250}, {250, 300},
                                           {300, 350}, {350, 400}, {400, 720}};

// What lies before the camera for each of the two photos.
class Subjects {
 public:
  Subjects(int value, CheckSet set) : note_(specimens::CheckedFront(value)), set_(set) {
    if (set < CheckSet::OtherModification) pictures_.push_back(Render(note_, kPictureWidth));
    if (IsTilted()) pictures_.push_back(Render(note_, kPictureWidth, {.tilt = 1}));
    for (const NoteSide& side : specimens::AllSides()) {
      if (side.value != value || !side.IsFront()) {
        other_notes_.push_back(side);
      } else if (side != note_ && set == CheckSet::OtherModification) {
        pictures_.push_back(Render(side, kPictureWidth));
      }
    }
  }

  bool IsEmpty() const { return set_ == CheckSet::OtherModification && pictures_.empty(); }

  std::array<cv::Mat, 2> Pictures(Seed seed) const {
    if (IsTilted()) return {pictures_[0], pictures_[1]};
    const cv::Mat still = StillPicture(seed);
    return {still, still};
  }

 private:
  bool IsTilted() const { return set_ == CheckSet::Genuine || set_ == CheckSet::GenuineSoft; }

  cv::Mat StillPicture(Seed seed) const {
    if (set_ == CheckSet::NoNote) return FrameWithoutNote(simulator::kClean, seed);
    if (set_ == CheckSet::OtherNote) return Render(other_notes_[seed % other_notes_.size()], kOtherNoteWidth);
    if (set_ == CheckSet::NotTilted || set_ == CheckSet::OtherModification)
      return pictures_[seed % pictures_.size()];
    const double pixels_per_mm = kPictureWidth / LayoutOf(note_).size.width;
    if (set_ >= CheckSet::ContinuousTone150) {
      const simulator::Range band =
          kToneBands[static_cast<int>(set_) - static_cast<int>(CheckSet::ContinuousTone150)];
      return simulator::ContinuousToneCopyOf(pictures_[0], pixels_per_mm, simulator::Random(seed, 1).In(band),
                                             seed);
    }
    const auto kind = simulator::kCopyKinds[static_cast<int>(set_) - static_cast<int>(CheckSet::Grey)];
    return CopyOf(pictures_[0], pixels_per_mm, kind, seed);
  }

  NoteSide note_;
  CheckSet set_;
  std::vector<cv::Mat> pictures_;
  std::vector<NoteSide> other_notes_;
};

struct Judged {
  Seed seed = 0;
  bool precheck = false;
  FindResult result;
};

// `softening` is a further blur of both photos, as a Gaussian sigma in their pixels.
Judged Judge(int value, const std::array<cv::Mat, 2>& pictures, Seed seed, double softening) {
  const auto photo = [&](View view) {
    const int index = view == View::Tilted;
    const auto shot = training::ShotOf(value, view, simulator::kIndoorCheckPhoto, 2 * seed + index);
    cv::Mat image = training::RgbPhoto(pictures[index], shot).image;
    simulator::Blur(image, softening);
    return image;
  };
  const cv::Mat straight = photo(View::Straight);
  SignCheckVq::SignCheckModules modules;
  Judged judged{
      seed,
      BnkModificationChecker().CheckBnkModification(straight, Convertors::GetNominalByStr(ToText(value))),
      RunSignCheck(value, specimens::CheckedFront(value).year, straight, photo(View::Tilted), modules)};
  judged.result.DisposeResultMats();
  return judged;
}

bool IsExpected(CheckSet set, const Judged& judged) {
  const int score = judged.result.SignCheckResultPatialValue();
  if (set == CheckSet::Genuine) return judged.precheck && score == 5;
  if (set == CheckSet::GenuineSoft)
    return judged.precheck && judged.result.SignCheckResultEnum() == SignCheckResult::Original;
  if (set == CheckSet::NotTilted) return score == 4 && !judged.result.SparkResult();
  if (set >= CheckSet::OtherModification && judged.precheck) return false;
  if (set == CheckSet::ContinuousTone400) return true;  // No target: finer than the camera resolves.
  return judged.result.SignCheckResultEnum() != SignCheckResult::Original;
}

void Count(CheckSet set, const Judged& judged, CheckTally& tally) {
  const FindResult& result = judged.result;
  ++tally.pairs;
  tally.precheck_passed += judged.precheck;
  tally.original += result.SignCheckResultEnum() == SignCheckResult::Original;
  tally.imitation += result.SignCheckResultEnum() == SignCheckResult::Imitation;
  tally.full_score += result.SignCheckResultPatialValue() == 5;
  const std::array earned{!result.IsBlackWhiteImage(), result.HasWaveAtomPoint(), result.HasPatternPoint(),
                          result.HasMicroelementsPoint(), result.SparkResult()};
  for (std::size_t point = 0; point < earned.size(); ++point)
    tally.points[point] += earned[point] && !result.IsError();
  if (IsExpected(set, judged)) return;
  tally.surprises.push_back(Format("seed {0}: pre-check {1}; {2} {3}", judged.seed,
                                   judged.precheck ? "passed" : "refused", result.SignCheckResultStr(),
                                   result.FullError()));
}

void PrintRow(std::ostream& out, std::string_view name, const auto&... cells) {
  out << std::left << std::setw(20) << name << std::right;
  ((out << std::setw(10) << cells), ...) << std::endl;
}

}  // namespace

CheckTally MeasureCheck(int value, CheckSet set, int pairs) {
  const MutedOutput muted;
  const Subjects subjects(value, set);
  CheckTally tally;
  if (subjects.IsEmpty()) return tally;
  const Seed first_seed = kFirstSeed + 100'000ULL * value + 10'000ULL * static_cast<int>(set);
  const auto judge = [&](int i) {
    const Seed seed = first_seed + i;
    const double softening = set == CheckSet::GenuineSoft ? simulator::Random(seed, 2).In({0.3, 1.2}) : 0;
    return Judge(value, subjects.Pictures(seed), seed, softening);
  };
  for (const Judged& judged : training::Gather(pairs, judge)) Count(set, judged, tally);
  return tally;
}

void PrintCheck(int genuine_pairs, std::ostream& out) {
  for (const int value : training::kCheckedValues) {
    PrintRow(out, ToText(value), "pairs", "pre-check", "Original", "Imitation", "score 5", "colour", "atoms",
             "pattern", "micro", "band");
    std::string surprises;
    for (int set = 0; set < std::ssize(kSets); ++set) {
      const int pairs = std::max(1, static_cast<int>(genuine_pairs * kSets[set].share));
      const CheckTally tally = MeasureCheck(value, static_cast<CheckSet>(set), pairs);
      const auto& [colour, atoms, pattern, micro, band] = tally.points;
      PrintRow(out, kSets[set].name, tally.pairs, tally.precheck_passed, tally.original, tally.imitation,
               tally.full_score, colour, atoms, pattern, micro, band);
      for (const std::string& surprise : tally.surprises)
        surprises += Format("  {0}, {1}\n", kSets[set].name, surprise);
    }
    out << surprises << std::endl;
  }
}

}  // namespace valmora::accuracy
