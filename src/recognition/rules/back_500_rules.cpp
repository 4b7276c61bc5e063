/*
 * Decides the year of a 500 back along one of two paths. Without a detected circle the detections
 * alone can confirm 2010. With one, the cascades read a year from the ring first, and the
 * detections must then confirm the letter, the ending, the numeral and the year print. The first
 * test that fails gives the reason of the refusal.
 */
#include "recognition/rules/back_500_rules.h"

#include "recognition/rules/rule_steps.h"

namespace valmora {
namespace {

using namespace rules;
using enum Classes;

Result WithoutCircle(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({R_Word1, RubWord1, Year1})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (!found.Reaches(R_Word1, 0.9)) return WeakLetter();
  if (!IsTrueYearPrint(found, frame, Year1, 0.5)) return WrongYear();
  return Result::ByModification(note, Modification::Year2010, ScoresText(found, {R_Word1}));
}

// The third test takes the letter's width, not its right edge.
bool IsLetterNearEnding(const cv::Rect& letter, const cv::Rect& ending) {
  // For an ending of 60 by 30 at (300, 200) the letter must start right of 230 and below 185, and
  // its bottom must lie above 245.
  return ending.x - 70 < letter.x && ending.y - 15 < letter.y && letter.width < ending.br().x - 60 &&
         letter.br().y < ending.br().y + 15;
}

Result WithCircle(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame,
                  Modification year) {
  if (!found.HasAll({R_Word1, WordLey, Bnk500BackNum, Year1})) return NothingFound();
  if (!IsLetterNearEnding(found.Box(R_Word1), found.Box(WordLey)))
    return Result::Empty("R incorrect position");
  if (Gap(found, WordLey, Bnk500BackNum) < 40) return MisplacedEnding();
  if (!found.Reaches(R_Word1, 0.91)) return WeakLetter();
  if (!IsTrueYearPrint(found, frame, Year1, 0.997)) return WrongYear();
  // Tested last, so a refusal by the detections is reported ahead of a ring that gave no year.
  if (year == Modification::Unknown) return UnknownModification();
  return Result::ByModification(note, year, ScoresText(found, {R_Word1}) + ":9704");
}

}  // namespace

BanknoteDetectResult Back500DetectorYolo::DetectBanknote(const Banknote& banknote,
                                                         const YoloDetectResult& found,
                                                         const cv::Mat& origMat) {
  if (!found.Has(Bnk500BackCircle)) return WithoutCircle(banknote, found, origMat);
  const RingReading ring = Cascades.ReadRing(origMat);
  // A miss in the ring ends the search with the reason from the cascades, before the detections
  // are tested.
  if (ring.miss) return Result::Empty(*ring.miss);
  return WithCircle(banknote, found, origMat, ring.year);
}

}  // namespace valmora
