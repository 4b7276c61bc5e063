// The notes issued since 2017: printed to the edge, in the second lettering.
#include <map>

#include "specimens/layouts/sheet.h"

namespace valmora::specimens {
namespace {

// How wide the value is in words, in millimetres.
const std::map<int, double> kFrontWordsWidths = {{100, 14}, {1000, 28}, {5000, 42}};
const std::map<int, double> kBackWordsWidths = {{100, 14}, {200, 26}, {1000, 26}, {2000, 40}, {5000, 40}};

void Front200(Sheet& sheet) {
  sheet.Motif({18, 8, 126, 60});
  sheet.Ornament(Figure::Frieze, {0, 0, 6, 65});
  sheet.Ornament(Figure::Frieze, {88, 0, 150, 5});
  sheet.WreathedNumeral({16, 45, 46, 58});
  sheet.Add("coupon", Figure::Plain, {127.5, 16.5, 144.5, 49});
  sheet.Counter({126, 7, 146, 15});
  sheet.BankName({62.6, 6.5, 83, 9.5});
  sheet.ValueWords({110.5, 47, 135.5, 51.6});
  sheet.RubleWord({110.5, 53.8, 135.5, 58.6});
  sheet.Security(Feature::Watermark, {128, 17, 144, 39});
  sheet.Security(Feature::Perforation, {128, 39.5, 144, 45});
  sheet.Security(Feature::ColourShiftInk, {10, 5, 23, 18});
  sheet.Security(Feature::RainbowField, {9, 22, 18, 37});
  sheet.Security(Feature::WindowThread, {27, 0, 31.5, 39});
  sheet.Security(Feature::LatentImage, {80, 55, 104, 62});
  sheet.Security(Feature::Microtext, {58, 57, 77, 62});
  sheet.Security(Feature::ReliefMarks, {145.5, 47, 149, 61});
  sheet.SpecimenMark(41, 4);
}

void Front2000(Sheet& sheet) {
  sheet.Motif({4, 9, 104, 47});
  sheet.Ornament(Figure::Frieze, {0, 0, 6, 69});
  sheet.Ornament(Figure::Frieze, {90, 0, 157, 5});
  sheet.Rosette({8, 46, 44, 68});
  sheet.Add("emblem_panel", Figure::Plain, {99.5, 17.5, 150.5, 41.8});
  sheet.Add("coupon", Figure::Plain, {131.5, 17.5, 150.5, 50.2});
  sheet.Add("numeral_panel", Figure::Plain, {46.5, 42, 90, 58.8});
  sheet.Counter({128, 7, 153, 15.5});
  sheet.BankName({73, 10.75, 100.2, 14.75});
  sheet.ValueWords({106, 53.3, 145, 57.5});
  sheet.RubleWord({120, 59.8, 145, 64.6});
  sheet.Security(Feature::Watermark, {133, 18, 150, 41});
  sheet.Security(Feature::Perforation, {133, 43, 149, 49.5});
  sheet.Security(Feature::ColourShiftInk, {10, 4, 22, 16});
  sheet.Security(Feature::RainbowField, {92, 47, 101, 65});
  sheet.Security(Feature::WindowThread, {26, 0, 30.5, 45});
  sheet.Security(Feature::LatentImage, {105, 43.5, 129, 50});
  sheet.Security(Feature::Microtext, {34, 4, 51, 9});
  sheet.Security(Feature::ReliefMarks, {150.5, 51, 154.5, 65});
  sheet.SpecimenMark(111.7, 62);
}

// The fronts since 2022 share one plan, fitted to the note's size.
void LatestFront(Sheet& sheet) {
  const auto [width, height] = sheet.Size();
  const double numeral_width = sheet.Note().value >= 1000 ? 38 : 28;
  const double words_width = kFrontWordsWidths.at(sheet.Note().value);
  const double right = width - 11;
  sheet.Motif({20, 6, width - 24, height - 6});
  sheet.Ornament(Figure::Frieze, {0, 0, 6, height});
  sheet.Ornament(Figure::Frieze, {74, 0, width, 5});
  sheet.WreathedNumeral({15, height - 19, 15 + numeral_width, height - 6.5});
  sheet.Add("coupon", Figure::Plain, {width - 23.5, 16.5, width - 6.5, 45.5});
  sheet.Counter({width - 27, 7, width - 4, 15});
  sheet.BankName({42, 4.5, 69, 8.5});
  sheet.ValueWords({right - words_width, height - 17.5, right, height - 13});
  sheet.RubleWord({right - 28, height - 10.5, right, height - 5.1});
  sheet.Security(Feature::Watermark, {width - 23, 17, width - 7, 39});
  sheet.Security(Feature::Perforation, {width - 23, 39.5, width - 7, 45});
  sheet.Security(Feature::MovingBand, {width - 43, 9, width - 29, 26});
  sheet.Security(Feature::Hologram, {width - 41, 29, width - 29, 43});
  sheet.Security(Feature::ColourShiftInk, {9, 4, 21, 16});
  sheet.Security(Feature::RainbowField, {9, 20, 18, 37});
  sheet.Security(Feature::WindowThread, {22.5, 12, 27, height - 25});
  sheet.Security(Feature::LatentImage, {width - 80, height - 8.5, width - 57, height - 2.5});
  sheet.Security(Feature::Microtext, {width - 96, height - 7.5, width - 82, height - 2.5});
  sheet.Security(Feature::ReliefMarks, {width - 6.5, height - 18, width - 2.5, height - 4});
  sheet.SpecimenMark(100, 7);
}

void Back(Sheet& sheet) {
  const auto [width, height] = sheet.Size();
  const double word_left = sheet.Note().value >= 1000 ? 109 : 96;
  const double numeral_width = sheet.Note().value >= 1000 ? 36 : 27;
  const double words_width = kBackWordsWidths.at(sheet.Note().value);
  // A rule of the 2000 wants bare paper under the word for rubles.
  const bool bare_below = sheet.Note().value == 2000;
  const double word_top = bare_below ? 52 : height - 11.5;
  sheet.Motif({22, 4, width - 8, height - 9});
  sheet.Ornament(Figure::Frieze, {width - 6, 0, width, height});
  sheet.Ornament(Figure::Frieze, {0, 0, 64, 5});
  if (bare_below) sheet.Add("bare_panel", Figure::Plain, {93.2, 43.5, 139, height + 2});
  sheet.WreathedNumeral({12, height - 18, 12 + numeral_width, height - 6});
  sheet.Counter({width - 32, 3, width - 9, 11});
  sheet.ValueWords({word_left + 26 - words_width, word_top - 6.8, word_left + 26, word_top - 2.3});
  sheet.RubleWord({word_left, word_top, word_left + 26, word_top + 5});
  sheet.YearPrint({61, height - 9, 75, height - 4.3});
  sheet.Security(Feature::Watermark, {7, 17, 23, 39});
  sheet.Security(Feature::Microtext, {68, 1.5, 96, 5});
  sheet.Security(Feature::WindowThread, {width - 14, 13, width - 9.5, height});
  sheet.SerialNumber(15, 9);
  sheet.SpecimenMark(83, height - 7.5);
  if (sheet.Year() == 2023) sheet.Security(Feature::ColourShiftInk, {27, 8, 39, 20});
}

}  // namespace

Layout ModernSide(const NoteSide& note) {
  Sheet sheet(note, Style::Modern);
  // The tracker alone knows the others, so the detector has no class for them.
  if (note.year == 2017 || note.year == 2023) sheet.WholeSide();
  if (!note.IsFront()) {
    Back(sheet);
  } else if (note.year != 2017) {
    LatestFront(sheet);
  } else if (note.value == 200) {
    Front200(sheet);
  } else {
    Front2000(sheet);
  }
  return std::move(sheet).Take();
}

}  // namespace valmora::specimens
