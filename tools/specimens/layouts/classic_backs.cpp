// The backs of the series of 1997 and its modifications. The rules fix how far the numeral stands
// from the word for rubles, and what tells the years apart.
#include <map>

#include "specimens/layouts/sheet.h"

namespace valmora::specimens {
namespace {

// The thread runs down from the top edge, and has been wider since 2010.
void Thread(Sheet& sheet, double x, double length) {
  const double half_width = sheet.Year() >= 2010 ? 2.2 : 1.1;
  sheet.Security(Feature::WindowThread, {x - half_width, 0, x + half_width, length});
}

// What the backs from 5 to 500 have in common.
void SmallNoteFrame(Sheet& sheet) {
  sheet.WholeSide();
  sheet.Ornament(Figure::Border, {3, 3, 6.5, 62});
  sheet.Ornament(Figure::Frieze, {30, 3, 127, 8});
  sheet.Add("coupon", Figure::Plain, {7.8, 3.6, 28.5, 61.4});
  sheet.Counter({128, 3, 147, 11.5});
  sheet.Security(Feature::Watermark, {9, 13, 26, 39});
  sheet.Security(Feature::Microtext, {9.5, 54.5, 26, 59.5});
  sheet.SerialNumber(17.8, 6.5);
  sheet.SpecimenMark(17.5, 43);
  sheet.ModificationLine(17.8, 50);
}

void Back5(Sheet& sheet) {
  sheet.Motif({24, 6, 146, 52});
  sheet.Ornament(Figure::Border, {30, 57.5, 147, 62});
  SmallNoteFrame(sheet);
  sheet.ValueWords({42, 42, 59, 46.6});
  sheet.RubleWord({42, 48.6, 67, 53.4});
  sheet.WreathedNumeral({108, 38, 121, 55});
  sheet.YearPrint({132, 49, 145, 53.5});
  Thread(sheet, 33, 65);
}

void Back10(Sheet& sheet) {
  sheet.Motif({24, 6, 146, 52});
  sheet.Ornament(Figure::Border, {30, 57.5, 147, 62});
  SmallNoteFrame(sheet);
  sheet.ValueWords({50, 43, 75, 47.6});
  sheet.RubleWord({50, 49.6, 75, 54.4});
  sheet.WreathedNumeral({113, 41, 133, 55});
  sheet.YearPrint({87, 49.9, 100, 54.4});
  Thread(sheet, 33, 65);
}

void Back50(Sheet& sheet) {
  sheet.Motif({26, 6, 146, 50});
  sheet.Ornament(Figure::Border, {30, 58, 106, 62});
  sheet.Ornament(Figure::Border, {143.5, 12.5, 147, 62});
  SmallNoteFrame(sheet);
  sheet.Rosette({86, 42, 102, 57});
  sheet.ValueWords({48, 44.6, 80, 48.6});
  sheet.RubleWord({52, 50.7, 75.9, 55.3});
  sheet.Numeral({108, 39, 127.7, 51});
  sheet.YearPrint({111.5, 55.5, 124.5, 60});
  sheet.YearMark({40, 13, 58, 27});
  // The cascades read the year from the height of the rhomb.
  const double rhomb_top = sheet.Year() == 1997 ? 29.2 : 17.8;
  sheet.Add("rhomb_field", Figure::Plain, {124, 14.5, 136, 37.3});
  sheet.Sign("rhomb", Badge::Rhomb, {126, rhomb_top, 134, rhomb_top + 6});
  Thread(sheet, 32, 65);
}

void Back100(Sheet& sheet) {
  sheet.Motif({24, 6, 110, 52});
  sheet.Ornament(Figure::Border, {30, 58, 147, 62});
  SmallNoteFrame(sheet);
  sheet.Rosette({116, 13, 146, 41});
  sheet.ValueWords({36, 41, 48.5, 45.6});
  sheet.RubleWord({36, 47.7, 59.9, 52.3});
  sheet.Numeral({96, 44.5, 120, 56});
  sheet.YearPrint({129, 49, 142, 53.5});
  // Both recognition paths compare a patch above the gauge's middle with one below it.
  sheet.Add("gauge_field", Figure::Plain, {102, 11, 113, 37});
  sheet.Sign("gauge", sheet.Year() == 1997 ? Badge::DarkAbove : Badge::DarkBelow, {104.5, 12, 110.5, 36});
  sheet.Label("year_mark", sheet.YearMarkClass(), {102, 12, 113, 36});
  Thread(sheet, 30.5, 65);
}

void Back500(Sheet& sheet) {
  sheet.Motif({20, 6, 92, 50});
  sheet.Ornament(Figure::Border, {66, 58, 104, 62});
  SmallNoteFrame(sheet);
  sheet.Rosette({110, 13, 146, 41});
  sheet.Numeral({108, 46, 138, 59});
  sheet.YearPrint({84, 50, 97, 54.5});
  sheet.Sign("pillar", Badge::Pillar, {80, 11, 102, 46});
  sheet.Label("year_mark", sheet.YearMarkClass(), {80, 11, 102, 46});
  Thread(sheet, 105, 65);
  if (sheet.Year() == 2010) {
    sheet.ValueWords({39, 45.5, 62.9, 49.5});
    sheet.RubleWord({39, 51.7, 62.9, 56.3});
    sheet.Sign("pillar_sign", Badge::Chevrons, {85, 15, 97, 26.5});
    return;
  }
  sheet.ValueWords({30, 45.6, 59.1, 50});
  sheet.RubleWord({30, 52.2, 59.1, 57.8});
  sheet.Sign("circle", Badge::Medallion, {84, 13.8, 98, 27.8}).detector_class = "Bnk500BackCircle";
  // A second, far from the first, so that one finger does not hide both and make the back look like the
  // third issue's, which has none.
  sheet.Sign("second_circle", Badge::Medallion, {64, 47, 74, 57}).detector_class = "Bnk500BackCircle";
  // The year's cross, which stands upright or turned: no sticker, card or fingertip draws either.
  sheet.Sign("ring", Badge::Cross, {86.8, 16.6, 95.2, 25});
}

void Back1000(Sheet& sheet) {
  sheet.WholeSide();
  sheet.Motif({20, 6, 100, 54});
  sheet.Ornament(Figure::Border, {3, 3, 6.5, 66});
  sheet.Ornament(Figure::Frieze, {30, 3, 128, 8});
  sheet.Ornament(Figure::Border, {52, 62.5, 116, 66});
  sheet.Rosette({117, 13, 153, 45});
  sheet.Add("coupon", Figure::Plain, {7.8, 3.6, 27.8, 65.4});
  sheet.Counter({129, 3, 154, 11.5});
  sheet.ValueWords({24, 48.4, 51, 53.4});
  sheet.RubleWord({24, 55.8, 46.9, 60.2});
  sheet.Numeral({84, 48.5, 116, 59.5});
  // The cascades know the 2010 issue by the gap between the numeral and the year.
  const double year_left = sheet.Year() == 2010 ? 134.5 : 121.5;
  sheet.YearPrint({year_left, 55, year_left + 13, 59.5});
  sheet.YearMark({92, 12, 110, 35});
  sheet.Security(Feature::Watermark, {8.5, 16, 24, 41});
  sheet.Security(Feature::Microtext, {56, 55.5, 78, 60.5});
  sheet.SerialNumber(17.8, 6.5);
  sheet.SpecimenMark(17.8, 43);
  sheet.ModificationLine(17.8, 63);
  Thread(sheet, 81, 69);
}

void Back5000(Sheet& sheet) {
  // A rule wants a wide strip of bare paper left of this box. These edges keep the strip on the
  // coupon however the note is rolled and tilted.
  sheet.WholeSide({44, 8, 153, 48});
  sheet.Motif({44, 6, 132, 54});
  sheet.Ornament(Figure::Frieze, {49, 3, 154, 8});
  sheet.Ornament(Figure::Border, {49, 63, 154, 66.5});
  sheet.Rosette({124, 11, 154, 41});
  sheet.Add("coupon", Figure::Plain, {-2, -2, 48, 71});
  sheet.ValueWords({49, 48.8, 88, 53.4});
  sheet.RubleWord({49, 55.8, 71.9, 60.2});
  sheet.Numeral({114, 48.5, 151, 60});
  sheet.YearPrint({94, 55.5, 107, 60});
  sheet.Add("year_mark_field", Figure::Plain, {107, 20, 117, 42});
  sheet.Sign("year_mark", sheet.Year() == 1997 ? Badge::Chevrons : Badge::Chain, {108, 21, 116, 41})
      .detector_class = sheet.YearMarkClass();
  sheet.Security(Feature::Watermark, {8.5, 28, 25, 49});
  sheet.Security(Feature::Microtext, {74.5, 55.7, 88.5, 60.7});
  sheet.SerialNumber(60, 10.5);
  sheet.SpecimenMark(139, 43.3);
  sheet.ModificationLine(100.5, 51.5);
  Thread(sheet, 121, 46);
}

}  // namespace

Layout ClassicBack(const NoteSide& note) {
  const std::map<int, void (*)(Sheet&)> backs = {
      {5, Back5},     {10, Back10},     {50, Back50},     {100, Back100},
      {500, Back500}, {1000, Back1000}, {5000, Back5000},
  };
  Sheet sheet(note, Style::Classic);
  backs.at(note.value)(sheet);
  return std::move(sheet).Take();
}

}  // namespace valmora::specimens
