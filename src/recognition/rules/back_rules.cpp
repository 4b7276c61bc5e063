/*
 * Holds one function for each back, all built alike: the needed detections must be present, then
 * lie in the right places, then score enough, and where the year print is tested it comes after
 * these. What passes gets a fixed year, or the year of its best mark; the 100 compares colours
 * instead. Boxes are in the units of the square detector frame, while the image has its full size,
 * so each look at pixels has to convert between the two. The functions keep no state.
 */
#include "recognition/rules/back_rules.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <optional>

#include "platform/base/numbers.h"
#include "recognition/cascades/mat_utils.h"
#include "recognition/rules/rule_steps.h"

namespace valmora::rules {
namespace {

using enum Classes;
using enum Modification;

// From the start of the word to the numeral, with the word's width added, not taken away: the limits of the
// 5, the 10 and the 100 are set for this sum.
int DistancePlusWidth(const YoloDetectResult& found, Classes word, Classes numeral) {
  // A word at 100 with a width of 40 and a numeral at 135 give 135 - 100 + 40 = 75, which passes
  // the limit of 70 for the 5 but not the 80 for the 100.
  return found.Box(numeral).x - found.Box(word).x + found.Box(word).width;
}

// The mark on the back of the 100 is lighter below its middle than above it on the note of 1997 only. A
// back whose mark is not found has no year: patches of whatever else was found would tell one at random.
// Throws when a patch leaves the frame.
std::optional<Modification> YearByMarkColours(const YoloDetectResult& found, const cv::Mat& frame) {
  // Only the place of the winning mark is used below; the year paired with it here is not read.
  const auto mark = BestMark(found, {{Bnk100BackMod04, Year2004}, {Bnk100BackMod97, Year1997}});
  if (!mark) return std::nullopt;
  cv::Mat square;
  // The frame is stretched to the square without keeping its proportions, so that the boxes fit it
  // as they are.
  cv::resize(frame, square, {kDetectorFrameSide, kDetectorFrameSide});
  const cv::Rect box = found.Box(mark->kind);
  const cv::Point centre(RoundToEven(box.x + box.width * 0.5), RoundToEven(box.y + box.height * 0.5));
  const auto level_at = [&](int offset_y) {
    // Both patches are 2 by 2 pixels, just left of the centre. With the centre at (120, 80) they
    // start at (118, 70) and (118, 84).
    return MatUtils::GetAveredgeColor(
        MatUtils::GetInsideMat(square, {centre.x - 2, centre.y + offset_y, 2, 2}));
  };
  const double upper = level_at(-10);
  const double lower = level_at(4);
  // Levels of 100 above and 105 below give 1.05 and the year 2004; 100 and 112 give 1.12 and 1997.
  // A black upper patch skips the division and counts as 1997.
  return upper > 0 && lower / upper < 1.1 ? Year2004 : Year1997;
}

bool IsPlainUnderWord(const cv::Mat& frame, const cv::Rect& word) {
  const double scale_y = static_cast<double>(frame.rows) / kDetectorFrameSide;
  const int bottom = word.y + word.height;
  // The strip is 13 units high and ends 15 below the word. Where that would leave the frame, it
  // ends at the frame's edge instead: a word that stops 14 units above the edge gets the strip
  // from 1 to 14 below it.
  const double offset = scale_y * (bottom + 15) > frame.rows ? (frame.rows - scale_y * bottom) / scale_y : 15;
  return IsPlain(frame, cv::Point2d(word.x, bottom + offset - 13),
                 cv::Point2d(word.x + word.width, bottom + offset), 20);
}

bool IsPlainLeftOfPrint(const cv::Mat& frame, const cv::Rect& print) {
  // Starts 90 units left of the print, but never left of the frame. A print at 200 gives the strip
  // from 110 to 185, which stops 15 short of it; a print at 50 gives the strip from 0 to 75.
  const int left = print.x - std::min(print.x, 90);
  return IsPlain(frame, cv::Point(left + 75, print.y + 120), cv::Point(left, print.y + print.height - 30),
                 15);
}

}  // namespace

Result Back5(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk5BackFull, WordLey, Bnk5BackNum})) return NothingFound();
  // Neither the year print nor any mark is read here: the places alone lead to 1997.
  if (DistancePlusWidth(found, WordLey, Bnk5BackNum) < 70) return MisplacedEnding();
  return Result::ByModification(note, Year1997, ScoresText(found, {WordLey}));
}

// Both backs of the 10 look the same; the screen asks for the front.
Result Back10(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk10BackFull, WordLey, Bnk10BackNum})) return NothingFound();
  // Reported as nothing found, not as a weak letter, so the reason does not tell a low score from
  // a missing detection.
  if (!found.Reaches(WordLey, 0.5) || !found.Reaches(Bnk10BackNum, 0.5)) return NothingFound();
  if (DistancePlusWidth(found, WordLey, Bnk10BackNum) < 50) return MisplacedEnding();
  return Result::ByModification(note, Year2004, ScoresText(found, {WordLey}));
}

Result Back50(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk50BackFull, R_Word1, RubWord1, Bnk50BackNum, Year1})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (Gap(found, RubWord1, Bnk50BackNum) < 45) return MisplacedWord();
  if (!found.Reaches(R_Word1, 0.82)) return WeakLetter();
  if (!IsTrueYearPrint(found, frame, Year1, 0.5)) return WrongYear();
  // On equal scores the mark listed last wins, here that of 1997.
  return ByMarks(note, found, {{Bnk50BackMod04, Year2004}, {Bnk50BackMod97, Year1997}},
                 ScoresText(found, {R_Word1}));
}

Result Back100(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk100BackFull, R_Word1, RubWord1, Bnk100BackNum, Year1})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (DistancePlusWidth(found, RubWord1, Bnk100BackNum) < 80) return MisplacedWord();
  if (!found.Reaches(R_Word1, 0.88)) return NothingFound();
  if (!IsTrueYearPrint(found, frame, Year1, 0.99)) return WrongYear();
  // Comes last because it resizes the whole frame and may throw; a back already refused never gets
  // that far.
  const auto year = YearByMarkColours(found, frame);
  return year ? Result::ByModification(note, *year, ScoresText(found, {R_Word1})) : UnknownModification();
}

Result Back200(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk200BackFull, R_Word2, RubWord2, Year2})) return NothingFound();
  if (!Inside(found, R_Word2, RubWord2)) return LetterOutsideWord();
  if (!found.Reaches(R_Word2, 0.91)) return NothingFound();
  if (!IsTrueYearPrint(found, frame, Year2, 0.5)) return WrongYear();
  return Result::ByModification(note, Year2017, ScoresText(found, {R_Word2}));
}

Result Back1000(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  // T has to be there and Ne must not be: a single Ne refuses the back however well the rest
  // scores.
  if (!found.HasAll({Bnk1000BackFull, R_Word1, RubWord1, Year1, T}) || found.Has(Ne)) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (!found.Reaches(R_Word1, 0.8) || !found.Reaches(T, 0.94)) return NothingFound();
  if (!IsTrueYearPrint(found, frame, Year1, 0.5)) return WrongYear();
  // With all three marks present, a tie goes to the lowest index in the detections; with two, to
  // the later one in this list.
  return ByMarks(note, found,
                 {{Bnk1000BackMod04, Year2004}, {Bnk1000BackMod10, Year2010}, {Bnk1000BackMod97, Year1997}},
                 ScoresText(found, {R_Word1}));
}

Result Back2000(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk2000BackFull, R_Word2, RubWord2, Year2})) return NothingFound();
  if (!Inside(found, R_Word2, RubWord2)) return LetterOutsideWord();
  if (!found.Reaches(R_Word2, 0.86)) return NothingFound();
  // The pixels beside the word are read only after the letter has passed, and ahead of the year
  // print, so text there is the reason that gets reported.
  if (!IsPlainUnderWord(frame, found.Box(RubWord2))) return Result::Empty("Text under RUB");
  if (!IsTrueYearPrint(found, frame, Year2, 0.99)) return WrongYear();
  return Result::ByModification(note, Year2017, ScoresText(found, {R_Word2}));
}

Result Back5000(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk5000BackFull, R_Word1, RubWord1, Year1, Syach})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (!found.Reaches(R_Word1, 0.81)) return NothingFound();
  if (!IsPlainLeftOfPrint(frame, found.Box(Bnk5000BackFull))) return Result::Empty("Text on the left side");
  if (!IsTrueYearPrint(found, frame, Year1, 0.5)) return WrongYear();
  // The text shows the score of Syach, which is only required to be present; the score tested
  // above is the letter's.
  return ByMarks(note, found, {{Bnk5000BackMod10, Year2010}, {Bnk5000BackMod97, Year1997}},
                 ScoresText(found, {Syach}));
}

Result Back5000_23(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk5000Back23Full, R_Word2, RubWord2, Year23, B_New, L_New})) return NothingFound();
  // The letters may leave the word by a margin of 5 here, against 30 on the front.
  if (const auto refusal = MisplacedLetter(found, 5)) return *refusal;
  if (!found.Reaches(R_Word2, 0.88) || !found.Reaches(B_New, 0.85) || !found.Reaches(L_New, 0.85)) {
    return NothingFound();
  }
  // Year23 only has to be present; its print is not classified as it is on the other backs with a
  // year.
  return Result::ByModification(note, Year2023, ScoresText(found, {B_New}));
}

}  // namespace valmora::rules
