/*
 * Holds one function for each front. Each first asks for the needed detections, then tests places
 * where it has such tests, then the least scores, and at the end takes a fixed year or that of the
 * best mark. The 50, 100 and 500 share one helper and the 200 and 2000 another, and differ only in
 * their classes, limits and marks. Only the older 5000 looks at the pixels; the others leave the
 * frame unused.
 */
#include "recognition/rules/front_rules.h"

#include <algorithm>

#include "recognition/rules/rule_steps.h"

namespace valmora::rules {
namespace {

using enum Classes;
using enum Modification;

// The least scores of the country word, of the value word's first letter and of the numeral.
struct Limits {
  double country_word;
  double letter;
  // Zero when the initializer leaves it out, as the 200 and the 2000 do; FrontOf2017 does not read
  // it.
  double numeral;
};

// The fronts of the 50, the 100 and the 500.
Result FrontWithNumeral(const Banknote& note, const YoloDetectResult& found, Classes full, Classes numeral,
                        Limits limits, std::initializer_list<Mark> marks) {
  // The presence test comes first because the later steps read the boxes and scores of these
  // kinds.
  if (!found.HasAll({full, R_Word1, TvrWord1, RubWord1, numeral})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  // All three limits must be met; one low score refuses the front, whatever the other two reach.
  if (!found.Reaches(TvrWord1, limits.country_word) || !found.Reaches(R_Word1, limits.letter) ||
      !found.Reaches(numeral, limits.numeral)) {
    return NothingFound();
  }
  // Having no mark refuses the note even here, after all other tests have passed.
  return ByMarks(note, found, marks, ScoresText(found, {R_Word1, TvrWord1, numeral}));
}

// The fronts of the 200 and the 2000.
Result FrontOf2017(const Banknote& note, const YoloDetectResult& found, Classes full, Limits limits) {
  if (!found.HasAll({full, R_Word2, TvrWord2, RubWord2})) return NothingFound();
  if (!Inside(found, R_Word2, RubWord2)) return LetterOutsideWord();
  if (!found.Reaches(TvrWord2, limits.country_word) || !found.Reaches(R_Word2, limits.letter)) {
    return NothingFound();
  }
  return Result::ByModification(note, Year2017, ScoresText(found, {R_Word2, TvrWord2}));
}

bool IsPlainLeftOfArms(const cv::Mat& frame, const cv::Rect& arms) {
  // The strip is 11 units wide and as high as the arms. Arms at 100 give the strip from 88 to 99,
  // one unit short of them; arms at 5 give the strip from 0 to 11, as the start cannot fall below
  // 0.
  const int left = arms.x - std::min(arms.x, 12);
  return IsPlain(frame, cv::Point(left + 11, arms.y), cv::Point(left, arms.y + arms.height), 10);
}

}  // namespace

Result Front5(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  // One numeral is all the proof needed besides the full note, and the year is fixed, so no marks
  // are compared.
  if (!found.HasAll({Bnk5FrontFull, Bnk5FrontNum}) || !found.Reaches(Bnk5FrontNum, 0.45))
    return NothingFound();
  return Result::ByModification(note, Year1997, ScoresText(found, {Bnk5FrontNum}));
}

Result Front10(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk10FrontFull, Bnk10FrontNum})) return NothingFound();
  if (!found.Reaches(Bnk10FrontNum, 0.55)) return NothingFound();
  // The towers only choose the year. When both are found with equal scores, the one listed last
  // wins, that of 1997.
  return ByMarks(note, found, {{Bnk10FrontTower2, Year2004}, {Bnk10FrontTower1, Year1997}},
                 ScoresText(found, {Bnk10FrontNum}));
}

Result Front50(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  return FrontWithNumeral(note, found, Bnk50FrontFull, Bnk50FrontNum,
                          {.country_word = 0.48, .letter = 0.71, .numeral = 0.5},
                          {{Bnk50FrontMod04, Year2004}, {Bnk50FrontMod97, Year1997}});
}

Result Front100(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  return FrontWithNumeral(note, found, Bnk100FrontFull, Bnk100FrontNum,
                          {.country_word = 0.87, .letter = 0.72, .numeral = 0.72},
                          {{Bnk100FrontMod04, Year2004}, {Bnk100FrontMod97, Year1997}});
}

Result Front200(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  return FrontOf2017(note, found, Bnk200FrontFull, {.country_word = 0.9, .letter = 0.89});
}

Result Front500(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  // The order of this list matters only when exactly two marks are found with equal scores: the
  // later one then wins, so 2010 beats 2004.
  return FrontWithNumeral(
      note, found, Bnk500FrontFull, Bnk500FrontNum, {.country_word = 0.85, .letter = 0.9, .numeral = 0.9},
      {{Bnk500FrontMod97, Year1997}, {Bnk500FrontMod04, Year2004}, {Bnk500FrontMod10, Year2010}});
}

Result Front1000(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk1000FrontFull, R_Word1, TvrWord1, RubWord1, TvrR, U})) return NothingFound();
  // Three letters are tied to their words, each with its own reason: R and U to the word for
  // rubles, TvrR to the country word.
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (!Inside(found, TvrR, TvrWord1)) return Result::Empty("tvr R not inside TVR");
  if (!Inside(found, U, RubWord1)) return Result::Empty("U not inside RUB");
  // U is tested for its place only. The word for rubles needs no more than 0.25, far below the
  // others.
  if (!found.Reaches(TvrWord1, 0.84) || !found.Reaches(RubWord1, 0.25) || !found.Reaches(R_Word1, 0.81) ||
      !found.Reaches(TvrR, 0.85)) {
    return NothingFound();
  }
  return ByMarks(
      note, found,
      {{Bnk1000FrontMod04, Year2004}, {Bnk1000FrontMod10, Year2010}, {Bnk1000FrontMod97, Year1997}},
      ScoresText(found, {R_Word1, TvrWord1}));
}

Result Front2000(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  return FrontOf2017(note, found, Bnk2000FrontFull, {.country_word = 0.86, .letter = 0.87});
}

Result Front5000(const Banknote& note, const YoloDetectResult& found, const cv::Mat& frame) {
  if (!found.HasAll({Bnk5000FrontFull, R_Word1, TvrWord1, RubWord1, Herb})) return NothingFound();
  if (!Inside(found, R_Word1, RubWord1)) return LetterOutsideWord();
  if (!found.Reaches(TvrWord1, 0.87) || !found.Reaches(R_Word1, 0.9)) return NothingFound();
  // Runs after the scores, so the pixels are read only for a front that the detections already
  // support.
  if (!IsPlainLeftOfArms(frame, found.Box(Herb))) return Result::Empty("Text to the left of Herb");
  return ByMarks(note, found, {{Bnk5000FrontMod10, Year2010}, {Bnk5000FrontMod97, Year1997}},
                 ScoresText(found, {R_Word1, TvrWord1}));
}

Result Front5000_23(const Banknote& note, const YoloDetectResult& found, const cv::Mat&) {
  if (!found.HasAll({Bnk5000Front23Full, R_Word2, TvrWord2, RubWord2, B_New, L_New})) return NothingFound();
  // Checks that R, B and L stand in this order within the word, with a margin of 30; a value here
  // is the finished refusal.
  if (const auto refusal = MisplacedLetter(found, 30)) return *refusal;
  if (!found.Reaches(TvrWord2, 0.9) || !found.Reaches(R_Word2, 0.9) || !found.Reaches(B_New, 0.85) ||
      !found.Reaches(L_New, 0.85)) {
    return NothingFound();
  }
  // The text gives the score of the word for rubles, which has no limit here, and not that of the
  // letter.
  return Result::ByModification(note, Year2023, ScoresText(found, {RubWord2, TvrWord2}));
}

}  // namespace valmora::rules
