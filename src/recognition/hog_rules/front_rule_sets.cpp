#include "recognition/hog_rules/front_rule_sets.h"

#include <algorithm>

#include "recognition/hog_rules/shared_steps.h"

namespace valmora {
namespace {

using namespace hog_rules;
using enum Modification;

// The fronts of 50 and 100 differ only in these.
struct MarkedFront {
  Cascade& full;
  Cascade& word;
  Cascade& letter;
  Cascade& country;
  WindowMargins word_area;
  WindowMargins country_area;
  HogCascade left_part;
  HogCascade numeral;
  HogCascade mark_2004;
  HogCascade mark_1997;
  cv::Size left_part_size;
};

BanknoteDetectResult DetectMarkedFront(Chain& chain, const Banknote& banknote, const MarkedFront& front) {
  if (const auto miss = chain.FirstMiss({
          {front.full, 400, kWholeFrame, "hog9710_FullCascade Empty"},
          {front.word, 170, {&front.full, front.word_area}, "hog9710_RubCascade Empty"},
          LetterR(front.letter, front.word, "hog9710_RCascade Empty"),
          {front.country, 170, {&front.full, front.country_area}, "hog9710_TvrCascade Empty"},
      })) {
    return Empty(*miss);
  }

  const Cutout frame = chain.Frame();
  const auto left = chain.Find(front.left_part, frame);
  if (!left) return Empty("leftBnkPartRez is NULL");
  const auto numeral = chain.Find(front.numeral, frame.Inside(left->border));
  if (!numeral) return Empty("1995! bnk={0}; num is NULL", left->weight);

  const Cutout part =
      frame.Inside(left->rect).Resized(front.left_part_size.width, front.left_part_size.height);
  const double weight_2004 = chain.Find(front.mark_2004, part).value_or(HogMatch()).weight;
  const double weight_1997 = chain.Find(front.mark_1997, part).value_or(HogMatch()).weight;
  Modification year = weight_2004 > weight_1997 ? Year2004 : Year1997;
  if (weight_2004 < 0.001 && weight_1997 < 0.001) year = Unknown;
  return Answer(banknote, year, "9704={0}; num={1}; 04={2}; 97={3}", left->weight, numeral->weight,
                weight_2004, weight_1997);
}

// The darkest and the lightest column beside the spire, where only the first issue has print.
std::ranges::minmax_result<double> ColumnsBesideSpire(const Cutout& tower) {
  const cv::Mat red = FilterColors::GetFilterMat(tower.Resized(160, 320).pixels, Filter::RGB_R);
  const cv::Mat strip = MatUtils::GetBoxBlurredMat(MatUtils::GetInsideMat(red, {108, 28, 52, 12}), {7, 7});
  return std::ranges::minmax(MatUtils::GetAveredgeColorsByCols(strip));
}

// The spread down the plate's field, which only in the first issue a bar crosses.
double SpreadDownPlate(const Cutout& plate) {
  const cv::Mat strip = MatUtils::GetInsideMat(plate.Resized(160, 72).pixels, {112, 10, 2, 52});
  return MathUtils::GetChangesByLineAproxymation(
      MatUtils::GetAveredgeColorsByRows(FilterColors::GetFilterMat(strip, Filter::RGB_G)));
}

}  // namespace

BanknoteDetectResult Front5Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  const auto note = chain.Find(CascadesFront5::Get5_Bnk_Cascade(), chain.Frame());
  if (!note) return Empty("Bnk is NULL");
  const auto numeral = chain.Find(CascadesFront5::Get5_Num_Cascade(), chain.Frame().Inside(note->border));
  if (!numeral) return Empty("bnk={0}; num is NULL", note->weight);
  return Answer(banknote, Year1997, "bnk={0}; num={1}", note->weight, numeral->weight);
}

BanknoteDetectResult Front10Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  const auto note = chain.Find(CascadesFront10::Get10_Bnk_Cascade(), chain.Frame());
  if (!note) return Empty("Bnk is NULL");
  const auto numeral = chain.Find(CascadesFront10::Get10_Num_Cascade(), chain.Frame().Inside(note->border));
  if (!numeral) return Empty("1995! bnk={0}; num is NULL", note->weight);
  const Cutout view = chain.Frame().Inside(note->rect);
  const auto tower = chain.Find(CascadesFront10::Get10_Tower_Cascade(), view);
  if (!tower) return Empty("bnk={0}; num={1}; towerIsNull", note->weight, numeral->weight);

  constexpr int kPlainBelow = 22;
  const auto [darkest, lightest] = ColumnsBesideSpire(view.Inside(tower->rect));
  const bool plain = lightest - darkest < kPlainBelow;
  return Answer(banknote, plain ? Year2004 : Year1997,
                "9704={0}; num={1}; tower={2}; maxCol={3} minCol={4} diffC={5} [{6}]", note->weight,
                numeral->weight, tower->weight, lightest, darkest, lightest - darkest,
                Format(plain ? "diffC < {0} => 2004" : "diffC > {0} => 1997", kPlainBelow));
}

BanknoteDetectResult Front50Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  return DetectMarkedFront(chain, banknote,
                           {.full = Cascades.Cascade_50_Full,
                            .word = Cascades.Cascade_50_Rub,
                            .letter = Cascades.Cascade_50_R,
                            .country = Cascades.Cascade_50_Tvr,
                            .word_area = {-80, -35, 42, 5},
                            .country_area = {-90, 13, 49, -42},
                            .left_part = CascadesFront50::Get50_Front_Cascade(),
                            .numeral = CascadesFront50::Get50_Num_Cascade(),
                            .mark_2004 = CascadesFront50::Get50_2004_Cascade(),
                            .mark_1997 = CascadesFront50::Get50_1997_Cascade(),
                            .left_part_size = {288, 192}});
}

BanknoteDetectResult Front100Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  return DetectMarkedFront(chain, banknote,
                           {.full = Cascades.Cascade_100_Full,
                            .word = Cascades.Cascade_100_Rub,
                            .letter = Cascades.Cascade_100_R,
                            .country = Cascades.Cascade_100_Tvr,
                            .word_area = {-132, -52, 112, 12},
                            .country_area = {-142, 22, 113, -65},
                            .left_part = CascadesFront100::Get100_FrontLeftPart_Cascade(),
                            .numeral = CascadesFront100::Get100_Num_Cascade(),
                            .mark_2004 = CascadesFront100::Get100_2004_Cascade(),
                            .mark_1997 = CascadesFront100::Get100_1997_Cascade(),
                            .left_part_size = {304, 288}});
}

BanknoteDetectResult Front200Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_200_Full;
  Cascade& word = Cascades.Cascade_200_Rub;
  const auto miss = chain.FirstMiss({
      {full, 400, kWholeFrame, "Cascade_200_Full Empty"},
      {word, 170, Around(full, -50, -30, 20, 7), "Cascade_200_Rub Empty"},
      LaterLetterR(Cascades.Cascade_200_R, word, 90, "Cascade_200_R Empty"),
      {Cascades.Cascade_200_Tvr, 170, Around(full, -20, 5, -23, -37), "Cascade_200_Tvr Empty"},
  });
  return miss ? Empty(*miss) : Answer(banknote, Year2017, "Skip");
}

BanknoteDetectResult Front500Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& left = Cascades.Cascade_500_LeftBnkPart;
  Cascade& word = Cascades.Cascade_500_Rubley;
  if (const auto miss = chain.FirstMiss({
          {left, 400, kWholeFrame, "leftBnkPartRez is NULL", "leftBnkPart={0}; "},
          {Cascades.Cascade_500_9710_Tvr, 300, Around(left, -120, 12, 100, -45), "{0}. TvrResult is NULL",
           "tvr={0}; "},
          {word, 180, Around(left, -115, -34, 121, 20), "{0}. RubleyResult is NULL", "rubley={0}; "},
          {Cascades.Cascade_500_R, 150, Around(word, 6, -18, -42, 3), "{0}. R_Result is NULL", "r={0}; "},
          {Cascades.Cascade_500_Num, 400, Around(left, 16, -36, -28, 8), "1995! {0} num is NULL",
           "num={0}; "},
      })) {
    return Empty(*miss);
  }

  const ChainArea plates = Around(left, 12, 0, 0, 19);
  Cascade& new_plate = Cascades.Cascade_500_2010;
  Cascade& old_emblem = Cascades.Cascade_500_Front9704Left;
  chain.Find(new_plate, 250, plates);
  chain.Find(old_emblem, 300, plates);
  if (!chain.Found(new_plate) && !chain.Found(old_emblem)) return Empty("{0} Diff empty", chain.Notes());
  chain.Note(Format("10={0}; 97_04_left={1}; ", chain.Weight(new_plate), chain.Weight(old_emblem)));
  if (chain.Weight(new_plate) > chain.Weight(old_emblem)) {
    return Answer(banknote, Year2010, "Year 2010: {0}", chain.Notes());
  }

  Cascade& old_plate = Cascades.Cascade_500_Front9704;
  if (const auto miss =
          chain.FirstMiss({{old_plate, 200, plates, "{0} Cascade 97_04 null", "97_04={0}; "}})) {
    return Empty(*miss);
  }
  const double spread = SpreadDownPlate(chain.Frame().Inside(chain.Box(old_plate)));
  const bool barred = spread > 60;
  return Answer(banknote, barred ? Year1997 : Year2004, "{0} [diffPix = {1}]; {2}", chain.Notes(), spread,
                barred ? "> 60 => 1997" : "< 60 => 2004");
}

BanknoteDetectResult Front1000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_1000_Front;
  Cascade& word = Cascades.Cascade_1000_Rub;
  if (const auto miss = chain.FirstMiss({
          {full, 250, kWholeFrame, "Cascade_1000_Front Empty"},
          {Cascades.Cascade_1000_9710_Tvr, 350, Around(full, -57, 10, 0, -25), "Cascade_1000_Tvr Empty"},
          {word, 350, Around(full, -57, -27, 0, 3), "Cascade_1000_Rub Empty"},
          LetterR(Cascades.Cascade_1000_R, word, "Cascade_1000_R Empty"),
          LetterU(Cascades.Cascade_1000_U, word, "Cascade_1000_U Empty"),
      })) {
    return Empty(*miss);
  }
  const auto marks =
      chain.FindAll({&Cascades.Cascade_1000_2010, &Cascades.Cascade_1000_2004, &Cascades.Cascade_1000_1997},
                    350, Around(full, 20, 0, -40, 12));
  return ByBestMark(banknote, marks, "Cascade_1000_Diff", Scores(chain, full, word, Cascades.Cascade_1000_R));
}

BanknoteDetectResult Front2000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_2000_Bnk;
  Cascade& word = Cascades.Cascade_2000_Rub;
  Cascade& letter = Cascades.Cascade_2000_R;
  const auto miss = chain.FirstMiss({
      {full, 400, kWholeFrame, "Cascade_2000_Bnk Empty"},
      {word, 300, Around(full, -38, -25, 3, 10), "Cascade_2000_Rub Empty"},
      LaterLetterR(letter, word, 100, "Cascade_2000_R Empty"),
      {Cascades.Cascade_2000_Tvr, 300, Around(full, -12, 7, -31, -27), "Cascade_2000_Tvr Empty"},
  });
  return miss ? Empty(*miss) : Answer(banknote, Year2017, Scores(chain, full, word, letter));
}

BanknoteDetectResult Front5000Detector::DetectBanknote(Chain& chain, const Banknote& banknote) {
  Cascade& full = Cascades.Cascade_5000_9710_Full;
  Cascade& word = Cascades.Cascade_5000_9710_Rub;
  Cascade& letter = Cascades.Cascade_5000_9710_R;
  if (const auto miss = chain.FirstMiss({
          {full, 400, kWholeFrame, "hog9710_FullCascade Empty"},
          {word, 170, Around(full, -56, -33, 23, 5), "hog9710_RubCascade Empty"},
          LetterR(letter, word, "hog9710_RCascade Empty"),
          {Cascades.Cascade_5000_9710_Tvr, 170, Around(full, -60, 12, 25, -35), "hog9710_TvrCascade Empty"},
      })) {
    return Empty(*miss);
  }
  const auto marks = chain.FindAll({&Cascades.Cascade_5000_1997, &Cascades.Cascade_5000_2010}, 150,
                                   Around(full, 35, 10, -50, 10));
  return ByBestMark(banknote, marks, "Cascade_5000_Diff", Scores(chain, full, word, letter));
}

}  // namespace valmora
