/*
 * Recognizes each back by a series of cascade searches, where a later search area is mostly placed
 * around an earlier match, so the order of the steps matters. The first step that finds nothing
 * ends the detector with an Empty that says which one it was. Where several issues are known,
 * distances between matches, brightness or competing marks then choose the year. The chain keeps
 * the matches, weights and notes that later steps read back by cascade.
 */
#include "recognition/hog_rules/back_rule_sets.h"

#include "platform/base/numbers.h"
#include "recognition/hog_rules/shared_steps.h"

namespace valmora {
namespace {

using namespace hog_rules;
using enum Modification;

// The backs of 5 and 10 differ only in these.
struct SmallBack {
  HogCascade note;
  // Picks which rectangle of the note's match is searched for the numeral and the word.
  cv::Rect HogMatch::*view;
  HogCascade numeral;
  HogCascade word;
  Modification year;
  // Only a view, so the text must outlive the call; the callers pass literals.
  std::string_view label;
};

// Notes from before the series have their numeral nearer to the word for rubles.
BanknoteDetectResult DetectSmallBack(Chain& chain, const Banknote& banknote, const SmallBack& back) {
  const auto note = chain.Find(back.note, chain.Frame());
  if (!note) return Empty("Bnk is NULL");
  const cv::Rect area = (*note).*back.view;
  // Numeral and word are both sought in this one cutout, so their centres can be divided by the
  // same width and compared.
  const Cutout view = chain.Frame().Inside(area);
  const auto numeral = chain.Find(back.numeral, view);
  if (!numeral) return Empty("bnk={0}; num is NULL", note->weight);
  const auto word = chain.Find(back.word, view);
  if (!word) return Empty("bnk={0}; num={1}; rub is null", note->weight, numeral->weight);

  const auto distance =
      static_cast<float>(CentreX(numeral->rect) / area.width - CentreX(word->rect) / area.width);
  const std::string scores =
      Format("bnk={0}; num={1}; rub={2}; deltaNR={3}", note->weight, numeral->weight, word->weight, distance);
  // In a view 400 wide, a numeral centred at 300 and a word at 140 are 0.4 apart, and the year is
  // accepted. With the numeral at 240 the gap is 0.25, and the note is turned away as a 1995 one.
  return distance > 0.3 ? Answer(banknote, back.year, "{0}{1}", back.label, scores)
                        : Empty("{0}1995! {1}", back.label, scores);
}

// How much lighter the thread is just below its middle than just above.
double LowerOverUpper(const Cutout& thread) {
  // The fixed size is what gives the patch positions below their meaning: of 144 rows the middle
  // is 72, and the patches cover rows 61 to 65 and 75 to 79.
  const cv::Mat red = FilterColors::GetFilterMat(thread.Resized(40, 144).pixels, Filter::RGB_R);
  const auto patch = [&](int y) {
    return MatUtils::GetAveredgeColor(MatUtils::GetInsideMat(red, {18, y, 5, 5}));
  };
  // A ratio does not change when the light scales both patches: 129 over 120 and 86 over 80 both
  // give 1.075.
  return patch(75) / patch(61);
}

}  // namespace

// Searches inside the border of the note's match, and a numeral far enough from the word means
// 1997.
BanknoteDetectResult Back5Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  return DetectSmallBack(chain, banknote,
                         {.note = CascadesBack5::Get5_Bnk_Cascade(),
                          .view = &HogMatch::border,
                          .numeral = CascadesBack5::Get5_Num_Cascade(),
                          .word = CascadesBack5::Get5_RubWord_Cascade(),
                          .year = Year1997,
                          .label = ""});
}

// Differs from the 5 in searching the match's own rect and in answering 2004.
BanknoteDetectResult Back10Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  return DetectSmallBack(chain, banknote,
                         {.note = CascadesBack10::Get10_Bnk_Cascade(),
                          .view = &HogMatch::rect,
                          .numeral = CascadesBack10::Get10_Num_Cascade(),
                          .word = CascadesBack10::Get10_RubWord_Cascade(),
                          .year = Year2004,
                          .label = "(10) "});
}

// Confirms the note with three quick steps, then finds its right part again to measure from. The
// distance from numeral to word rules out the 1995 issue before the rhomb's height chooses between
// 1997 and 2004.
BanknoteDetectResult Back50Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  // The order is fixed: the word's area is placed around the full match and the letter's around
  // the word.
  if (const auto miss = chain.FirstMiss({
          {Cascades.Cascade_50_Full, 400, kWholeFrame, "Cascade_50_Full Empty"},
          {Cascades.Cascade_50_Rub, 300, Around(Cascades.Cascade_50_Full, 37, -33, -46, 10),
           "Cascade_50_Rub Empty"},
          LetterR(Cascades.Cascade_50_R, Cascades.Cascade_50_Rub, "Cascade_50_R Empty"),
      })) {
    return Empty(*miss);
  }

  const auto right = chain.Find(CascadesBack50::Get50_Back_Cascade(), chain.Frame());
  if (!right) return Empty("rightBnkPartRez is NULL");
  const Cutout part = chain.Frame().InsideWithPadding(right->rect, 68, {});
  const auto numeral = chain.Find(CascadesBack50::Get50_Num_Cascade(), part);
  if (!numeral) return Empty("num 50 is NULL");

  // The numeral's window is 64 by 40. Moved 32 to the right and stretched 60 upwards it becomes 64
  // by 100, which at 230 pixels wide is about 360 rows high. Another height means the field has
  // lost its shape, and the rhomb's position in it would mean nothing.
  const Cutout rhomb_field = part.InsideWithPadding(numeral->rect, 64, {32, -60, -32, 0}).Resized(230);
  if (std::abs(rhomb_field.pixels.rows - 360) > 5) return Empty("field for romb bad proportions");
  // Adding 32 on the left to the 68 of the part makes 100 units over 600 pixels, so the part
  // starts at 192 and takes up 408.
  const Cutout word_field = chain.Frame().InsideWithPadding(right->rect, 68, {-32, 28, 0, -8}).Resized(600);
  if (std::abs(word_field.pixels.rows - 164) > 5) return Empty("field for rubword bad proportions");

  const auto word = chain.Find(CascadesBack50::Get50_RubWord_Cascade(), word_field);
  if (!word) return Empty("bnk={0}; num={1}; rub is null", right->weight, numeral->weight);
  // The part takes up the last 408 of the word field's 600 pixels.
  const auto distance = static_cast<float>((CentreX(numeral->rect) / part.pixels.cols * 408 + 192) / 600 -
                                           CentreX(word->rect) / word_field.pixels.cols);
  // A numeral in the middle of the part lies at (204 + 192) / 600 = 0.66. With the word at 0.5 the
  // distance is 0.16, just enough to go on.
  if (distance < 0.15) {
    return Empty("(50) 1995! bnk={0}; num={1}; rub={2}; deltaNR={3}", right->weight, numeral->weight,
                 word->weight, distance);
  }

  const auto rhomb = chain.Find(CascadesBack50::Get50_Romb_Cascade(), rhomb_field);
  if (!rhomb) return Empty("romb is NULL");
  const int rhomb_y = RoundToEven(rhomb->rect.y + rhomb->rect.height * 0.5);
  // Measured in the field of about 360 rows, so the limit depends on its scaling to 230 pixels
  // wide. Exactly 110 counts as 1997.
  const bool high = rhomb_y < 110;
  return Answer(banknote, high ? Year2004 : Year1997,
                "bnk={0}; num50={1}; rub={2}; deltaNR={3} romb={4} rombYPos={5} [{6}]", right->weight,
                numeral->weight, word->weight, distance, rhomb->weight, rhomb_y,
                high ? "rombYPos < 110 => 2004" : "rombYPos > 110 => 1997");
}

// Works like the 50, but takes the year from the brightness of the thread and not from a position.
BanknoteDetectResult Back100Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_100_Full;
  if (const auto miss = chain.FirstMiss({
          {full, 400, kWholeFrame, "Cascade_100_Full Empty"},
          {Cascades.Cascade_100_Rub, 300, Around(full, 110, -45, -110, 15), "Cascade_100_Rub Empty"},
          LetterR(Cascades.Cascade_100_R, Cascades.Cascade_100_Rub, "Cascade_100_R Empty"),
      })) {
    return Empty(*miss);
  }

  const auto right = chain.Find(CascadesBack100::Get100_BackRightPart_Cascade(), chain.Frame());
  if (!right) return Empty("leftBnkPartRez is NULL");
  const cv::Size lower_size(1026, 355);
  // The ratio wanted is about 2.89. Without this check the resizing below would stretch a badly
  // shaped border to the fixed size and falsify the distance.
  if (std::abs(right->border.size().aspectRatio() - lower_size.aspectRatio()) > 0.1) {
    return Empty("bad bnk proportions");
  }
  const Cutout lower = chain.Frame().Inside(right->border).Resized(lower_size.width, lower_size.height);
  const auto numeral = chain.Find(CascadesBack100::Get100_Back_Nominal_Cascade(), lower);
  if (!numeral) return Empty("bnk ={0}; num is NULL", right->weight);
  const auto word = chain.Find(CascadesBack100::Get100_Back_RubWord_Cascade(), lower);
  if (!word) return Empty("bnk={0}; num={1}; rub is null", right->weight, numeral->weight);
  const auto distance =
      static_cast<float>(CentreX(numeral->rect) / lower_size.width - CentreX(word->rect) / lower_size.width);
  // Both centres are shares of the same width: 0.8 for the numeral and 0.3 for the word give 0.5,
  // which passes.
  if (distance < 0.45) {
    return Empty("(100) 1995! bnk={0}; num={1}; rub={2}; deltaNR={3}", right->weight, numeral->weight,
                 word->weight, distance);
  }

  // 408 by 432 is six times the cascade's window of 68 by 72. The strip kept from it spans columns
  // 35 to 239 and rows 0 to 343, and the thread is sought only there.
  const Cutout field = chain.Frame().Inside(right->rect).Resized(408, 432).Inside({35, 0, 205, 344});
  const auto thread = chain.Find(CascadesBack100::Get100_Back_Inside_Cascade(), field);
  if (!thread) return Empty("findedInsideRect is NULL (deltaNR={0})", distance);
  // A ratio of exactly 1.075 goes to 1997.
  return LowerOverUpper(field.Inside(thread->rect)) >= 1.075 ? Answer(banknote, Year1997, " > 1.075 => 1997")
                                                             : Answer(banknote, Year2004, " < 1.075 => 2004");
}

// One issue is known, so there is no year to choose: finding the note, the word and the letter is
// the whole proof.
BanknoteDetectResult Back200Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_200_Bnk;
  const auto miss = chain.FirstMiss({
      {full, 350, kWholeFrame, "Cascade_200_Full Empty"},
      {Cascades.Cascade_200_Rub, 300, Around(full, -25, -30, -8, 5), "Cascade_200_Rub Empty"},
      LaterLetterR(Cascades.Cascade_200_R, Cascades.Cascade_200_Rub, 100, "Cascade_200_R Empty"),
  });
  return miss ? Empty(*miss) : Answer(banknote, Year2017, "Skip");
}

// Collects its scores in the chain's notes as it goes, so an Empty from a later step also tells
// how far the search got and with what weights.
BanknoteDetectResult Back500_9704Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_500_9704_Bnk;
  if (const auto miss = chain.FirstMiss({Cascades.NoteStep()})) return Empty(*miss);
  chain.Note(Format("9704Bnk = {0}; ", chain.Weight(full)));

  const ChainArea lower = Around(full, 8, -16, 0, 8);
  const cv::Rect area = chain.RectOf(lower);
  // An area that starts left of the frame cannot hold the whole lower part, so the distance below
  // could not be trusted.
  if (area.x < 0) return Empty("{0} bad bnk proportions", chain.Notes());
  Cascade& numeral = Cascades.Cascade_500_Num;
  Cascade& ending = Cascades.Cascade_500_RubWord;
  // Both are sought in the same area, and the results are read back from the chain by cascade.
  chain.FindAll({&numeral, &ending}, 700, lower);
  if (!chain.Found(numeral)) return Empty("{0} Num is NULL", chain.Notes());
  chain.Note(Format("num={0}; ", chain.Weight(numeral)));
  if (!chain.Found(ending)) return Empty("{0} Rub is NULL", chain.Notes());
  chain.Note(Format("rub={0}; ", chain.Weight(ending)));

  // The boxes are in frame coordinates, so the area's left edge comes off before dividing. With an
  // area from 100 that is 400 wide, centres at 340 and 260 give 0.6 - 0.4 = 0.2, which passes the
  // limit of 0.1.
  const double distance = (CentreX(chain.Box(numeral)) - area.x) / area.width -
                          (CentreX(chain.Box(ending)) - area.x) / area.width;
  if (distance < 0.1) return Empty("{0} 1995! deltaNR={1}", chain.Notes(), distance);
  chain.Note(Format("deltaNR={0}; ", distance));

  if (const auto miss = chain.FirstMiss(
          {{Cascades.Cascade_500_R, 150, Around(ending, 99, 23, -123, 13), "{0} R empty", "R={0}; "}})) {
    return Empty(*miss);
  }
  if (const auto miss = chain.FirstMiss({Cascades.PartStep()})) return Empty("{0} {1}", chain.Notes(), *miss);
  chain.Note(Format("insideResult = {0}; ", chain.Weight(Cascades.Cascade_500_9704_BnkPart)));

  const MultipleCascadeDetectorResult rings = Cascades.FindRings(chain);
  const Modification year = rings.BestBnkModification();
  // Null and Unknown are not years. Both must be caught here, or Answer would report one as the
  // note's issue.
  if (year == Null) return Empty("{0} Rings NULL!", chain.Notes());
  if (year == Unknown) return Empty("{0} Rings all Empty", chain.Notes());
  return Answer(banknote, year, "{0} rings:[{1}]", chain.Notes(), rings.DebugCascadeResults());
}

// Scores is evaluated only when nothing was missed, so all three weights it reads come from real
// matches.
BanknoteDetectResult Back500_2010Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_500_Bnk;
  Cascade& word = Cascades.Cascade_500_RubWord;
  Cascade& letter = Cascades.Cascade_500_R;
  const auto miss = chain.FirstMiss({
      {full, 300, kWholeFrame, "Cascade_500_Bnk Empty"},
      {word, 300, Around(full, 5, -34, -46, 6), "Cascade_500_RubWord Empty"},
      LaterLetterR(letter, word, 90, "Cascade_500_R Empty"),
  });
  return miss ? Empty(*miss) : Answer(banknote, Year2010, Scores(chain, full, word, letter));
}

// The try covers the whole body: a standard exception from any step becomes an Empty with its text
// and does not reach the caller.
BanknoteDetectResult Back1000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) try {
  Cascade& full = Cascades.Cascade_1000_Back;
  Cascade& word = Cascades.Cascade_1000_Rub;
  Cascade& numeral = Cascades.Cascade_1000_Num;
  if (const auto miss = chain.FirstMiss({
          {full, 300, kWholeFrame, "fullRez = 0", "full={0}; "},
          {word, 200, Around(full, 10, -31, -62, 9), "Cascade_1000_Rub Empty"},
          LetterR(Cascades.Cascade_1000_R, word, "Cascade_1000_R Empty"),
          LetterU(Cascades.Cascade_1000_U, word, "Cascade_1000_U Empty"),
          {numeral, 350, Around(full, -22, -19, 19, 16), "{0}num=0", "num={0}; "},
      })) {
    return Empty(*miss);
  }

  Cascade& year_print = Cascades.Cascade_1000_Year;
  const ChainArea beside = Around(numeral, -72, 0, 72, 20);
  // Chooses the width so that the area is searched at a height of about 270, whatever its shape: a
  // ratio of 1.5 gives about 405.
  const int width = RoundToEven(chain.RectOf(beside).size().aspectRatio() * 270);
  if (const auto miss = chain.FirstMiss({{year_print, width, beside, "{0}year=0", "year={0}; "}})) {
    return Empty(*miss);
  }
  const cv::Rect digits = chain.Box(numeral);
  // The gap runs from the right edge of the numeral to the centre of the year print. Dividing the
  // numeral's width by it removes the scale: 120 over 60 is 2 and means 2010, while 150 over 50 is
  // 3 and leaves 1997 or 2004 to the marks.
  const double gap = CentreX(chain.Box(year_print)) - digits.br().x;
  const double ratio = digits.width / gap;
  chain.Note(Format("[{0} / {1} = {2}]", digits.width, gap, ratio));
  if (ratio < 2.6) return Answer(banknote, Year2010, "{0} < 2.6 => 2010", chain.Notes());

  const ChainArea marks = Around(full, -28, 6, -7, 0);
  Cascade& mark_1997 = Cascades.Cascade_1000_1997;
  Cascade& mark_2004 = Cascades.Cascade_1000_2004;
  // Neither mark is required by itself, so these are plain searches and not steps that can miss.
  chain.Find(mark_1997, 250, marks);
  chain.Find(mark_2004, 250, marks, Filter::RGB_B);
  chain.Note(Format(" > 2.6 => 97={0}; 04={1}", chain.Weight(mark_1997), chain.Weight(mark_2004)));
  if (!chain.Found(mark_1997) && !chain.Found(mark_2004)) return Empty(chain.Notes());
  // Equal weights go to 2004.
  return Answer(banknote, chain.Weight(mark_1997) > chain.Weight(mark_2004) ? Year1997 : Year2004,
                chain.Notes());
} catch (const std::exception& error) {
  return Empty(error.what());
}

// Like the 200, has a single issue to answer with, 2017, once all three steps have hit.
BanknoteDetectResult Back2000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_2000_Bnk;
  Cascade& word = Cascades.Cascade_2000_Rub;
  Cascade& letter = Cascades.Cascade_2000_R;
  const auto miss = chain.FirstMiss({
      {full, 350, kWholeFrame, "Cascade_2000_Bnk Empty"},
      {word, 300, Around(full, -38, -34, 0, 8), "Cascade_2000_Rub Empty"},
      LaterLetterR(letter, word, 100, "Cascade_2000_R Empty"),
  });
  return miss ? Empty(*miss) : Answer(banknote, Year2017, Scores(chain, full, word, letter));
}

BanknoteDetectResult Back5000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_5000_Back;
  Cascade& word = Cascades.Cascade_5000_Rub;
  Cascade& letter = Cascades.Cascade_5000_R;
  if (const auto miss = chain.FirstMiss({
          {full, 400, kWholeFrame, "Cascade_5000_Back Empty"},
          {word, 300, Around(full, 28, -31, -57, 21), "Cascade_5000_Rub Empty"},
          {letter, 90, Around(word, 6, 5, -33, 51), "Cascade_5000_R Empty"},
      })) {
    return Empty(*miss);
  }
  // The steps above prove that it is a 5000 but say nothing of its year. Both marks are sought in
  // the same area at the same width, so that their results can be compared.
  const auto marks = chain.FindAll({&Cascades.Cascade_5000_1997_Inside, &Cascades.Cascade_5000_2010_Inside},
                                   500, Around(full, -27, -5, -13, -5));
  return ByBestMark(banknote, marks, "Cascade_5000_Diff", Scores(chain, full, word, letter));
}

}  // namespace valmora
