// The fronts of the series of 1997 and its modifications. The search areas of the cascades fix where
// the words, the numeral and the year mark lie; the check fixes the middle of the 1000 and the 5000.
#include <map>

#include "specimens/layouts/sheet.h"

namespace valmora::specimens {
namespace {

// What the fronts from 5 to 500 have in common.
void SmallNoteFrame(Sheet& sheet) {
  sheet.Ornament(Figure::Frieze, {23, 3, 98, 8});
  sheet.Ornament(Figure::Border, {49, 57.5, 108, 62});
  sheet.Ornament(Figure::Border, {143.5, 3, 147, 62});
  sheet.Add("coupon", Figure::Plain, {123, 4.2, 142, 61.1});
  sheet.Counter({3, 3, 22, 11.5});
  sheet.Security(Feature::Watermark, {124, 13, 141, 39});
  sheet.Security(Feature::LatentImage, {84, 50, 108, 56.5});
  sheet.Security(Feature::Microtext, {49, 52.5, 63, 56.5});
  sheet.Security(Feature::ReliefMarks, {3.5, 28, 7.5, 42});
  if (sheet.Note().value >= 50) sheet.Security(Feature::ColourShiftInk, {5, 14, 15, 24});
  if (sheet.Year() >= 2004) sheet.Security(Feature::RainbowField, {9, 27, 15.5, 39});
  if (sheet.Year() >= 2004 && sheet.Note().value >= 100) {
    sheet.Security(Feature::Perforation, {125, 40, 140, 46});
  }
  sheet.SpecimenMark(73.5, 54);
}

void Front5(Sheet& sheet) {
  sheet.Motif({22, 6, 128, 58});
  SmallNoteFrame(sheet);
  sheet.WreathedNumeral({17, 39, 29, 56});
  sheet.Sign("seal", Badge::Seal, {7, 13, 20, 26});
  sheet.BankName({115, 5.9, 138.2, 9.3});
  sheet.ValueWords({115, 48.5, 131, 52.8});
  sheet.RubleWord({115, 55, 137.9, 59.4});
}

void Front10(Sheet& sheet) {
  sheet.Motif({62, 6, 146, 56});
  sheet.Rosette({22, 10.5, 55, 41.5});
  SmallNoteFrame(sheet);
  sheet.WreathedNumeral({12, 45, 32, 59});
  sheet.Sign("seal", Badge::Seal, {7, 13, 20, 26});
  sheet.BankName({115, 5.9, 138.2, 9.3});
  sheet.ValueWords({115, 48.5, 137.9, 52.8});
  sheet.RubleWord({115, 55, 137.9, 59.4});

  // The cascades read the year from the sky beside the spire, where only the first issue's banner differs
  // from column to column, however the tower's window is off.
  const bool first_issue = sheet.Year() == 1997;
  sheet.Add("tower_sky", Figure::Plain, {57, 9.5, 85, 53});
  sheet.Sign("tower", Badge::Tower, {60, 12, 80, 52}).detector_class =
      first_issue ? "Bnk10FrontTower1" : "Bnk10FrontTower2";
  sheet.Sign("tower_banner", Badge::Banner, {70.2, 11.2, 84.6, 21.2});
  sheet.Sign("tower_sign", first_issue ? Badge::Bullseye : Badge::Spokes, {65.5, 28.5, 74.5, 37.5});
}

void Front50(Sheet& sheet) {
  sheet.Motif({24, 6, 132, 58});
  SmallNoteFrame(sheet);
  sheet.WreathedNumeral({12, 45, 32, 59});
  sheet.YearMark({24, 19, 46, 34});
  sheet.BankName({114.4, 5.9, 137.6, 9.3});
  sheet.ValueWords({111.5, 49.3, 140, 52.9});
  sheet.RubleWord({111.5, 55.1, 133.3, 59.3});
}

void Front100(Sheet& sheet) {
  sheet.Motif({24, 6, 132, 58});
  SmallNoteFrame(sheet);
  sheet.WreathedNumeral({13, 46, 40, 58});
  sheet.YearMark({24, 19, 46, 34});
  sheet.BankName({113.4, 5.9, 136.6, 9.3});
  sheet.ValueWords({114, 48.4, 126, 52.8});
  sheet.RubleWord({114, 55, 136.9, 59.4});
}

void Front500(Sheet& sheet) {
  sheet.Motif({42, 6, 128, 57});
  SmallNoteFrame(sheet);
  sheet.WreathedNumeral({13, 46, 41, 58});
  sheet.BankName({116.4, 6.3, 139.6, 9.7});
  sheet.ValueWords({113, 47.7, 136.9, 51.6});
  sheet.RubleWord({113, 53.7, 136.9, 58.3});

  sheet.Add("plate_field", Figure::Plain, {17.8, 15, 53, 36});
  sheet.Label("year_mark", sheet.YearMarkClass(), {18, 18, 52, 33});
  if (sheet.Year() == 2010) {
    sheet.Sign("plate_wings", Badge::Wings, {18, 18, 52, 33});
    sheet.Security(Feature::MovingBand, {108, 13, 121, 29});
    return;
  }
  // The cascades measure whether a bar crosses the field, right of the rhomb's place. The second issue's
  // rhomb lies where the first's bar begins, so that a finger across the field, which looks like a bar,
  // hides it as it hides the bar, and the two issues differ in what the field holds there.
  sheet.Sign("plate_emblem", Badge::Seal, {18.5, 18, 33.5, 33});
  if (sheet.Year() == 1997) sheet.Sign("plate_bar", Badge::Bar, {35, 23.5, 48.5, 27.5});
  if (sheet.Year() == 2004) sheet.Sign("plate_rhomb", Badge::Rhomb, {34.8, 22, 39.6, 29});
  sheet.Sign("plate_end", Badge::Beads, {49, 18, 52, 33});
}

void Front1000(Sheet& sheet) {
  sheet.Motif({24, 5, 112, 47});
  sheet.Ornament(Figure::Frieze, {29, 3, 154, 7});
  sheet.Ornament(Figure::Border, {150.5, 8, 154, 66});
  sheet.Add("coupon", Figure::Plain, {132.5, 8.15, 149.5, 64.7});
  sheet.Add("emblem_panel", Figure::Plain, {105.5, 8.15, 149.5, 35});
  sheet.Counter({3, 3, 28, 11.5});
  sheet.WreathedNumeral({11, 50, 44, 61});
  sheet.YearMark({16, 19, 42, 37});
  sheet.BankName({110, 9.75, 133.8, 13.25});
  sheet.ValueWords({118, 53, 140.5, 56.8});
  sheet.RubleWord({119, 59.2, 138.7, 63});
  sheet.Security(Feature::Watermark, {133, 16, 149, 41});
  sheet.Security(Feature::LatentImage, {107, 37, 130, 43.5});
  sheet.Security(Feature::Microtext, {107, 45, 130, 49.5});
  sheet.Security(Feature::ReliefMarks, {3.5, 30, 7.5, 44});
  sheet.Security(Feature::ColourShiftInk, {4, 14, 14, 24});
  if (sheet.Year() >= 2004) {
    sheet.Security(Feature::RainbowField, {106.5, 52, 114, 64.5});
    sheet.Security(Feature::Perforation, {133, 43, 149, 49.5});
  }
  sheet.SpecimenMark(142.5, 10.6);
}

void Front5000(Sheet& sheet) {
  sheet.Motif({58, 27.5, 154, 57});
  sheet.Ornament(Figure::Frieze, {3, 63, 59.5, 66.5});
  sheet.Ornament(Figure::Border, {150.5, 3, 154, 66});
  sheet.Ornament(Figure::Braid, {3, 2.5, 61, 6});
  sheet.Ornament(Figure::Frieze, {60.5, 21.5, 80, 26.4});
  sheet.Add("coupon", Figure::Plain, {131, 3, 149.5, 66.3});
  sheet.Add("upper_panel", Figure::Plain, {93.5, 3, 149.5, 31.5});
  sheet.Add("lower_panel", Figure::Plain, {60.5, 55, 149.5, 66.3});
  sheet.Add("fort_panel", Figure::Plain, {81, 3, 96, 30});
  sheet.Add("flag_panel", Figure::Plain, {68, 39.8, 90, 52.3});
  sheet.Add("numeral_panel", Figure::Plain, {8, 7, 59, 18});
  sheet.Sign("monument", Badge::Monument, {44, 11, 58, 52});
  // The pre-check reads the year from how far the last zero is from the monument.
  const double last_zero = sheet.Year() == 2010 ? 40.3 : 30.7;
  sheet.Numeral({last_zero - 20.65, 8.5, last_zero + 2.65, 16.5});
  sheet.Add("wreath", Figure::Wreath, {3, 46.5, 42, 62.5}).feature = Feature::MicroImages;
  sheet.Counter({10, 50.5, 35, 59});
  sheet.YearMark({17, 20, 37, 44});
  sheet.BankName({119, 4.6, 142.2, 8});
  sheet.ValueWords({68.7, 56.7, 109.5, 61.3});
  sheet.RubleWord({116, 56.9, 138.9, 61.3});

  // A rule wants bare paper left of the coat of arms: the upper panel gives it.
  sheet.Sign("arms", Badge::Arms, {135, 13.8, 147, 26.2});
  sheet.Label("arms_label", "Herb", {134, 13.8, 148, 26.2});

  sheet.Security(Feature::Watermark, {132, 28, 148.5, 49});
  sheet.Security(Feature::LatentImage, {41, 55.5, 59.5, 61.5});
  sheet.Security(Feature::Microtext, {69, 62.8, 110, 65.8});
  sheet.Security(Feature::ReliefMarks, {3.5, 31, 7.5, 45});
  sheet.Security(Feature::ColourShiftInk, {4, 19.5, 14, 29.5});
  if (sheet.Year() >= 2004) {
    sheet.Security(Feature::RainbowField, {9, 32, 15, 44});
    sheet.Security(Feature::Perforation, {132.5, 49.3, 148, 54.8});
  }
  sheet.SpecimenMark(128, 63.8);
}

}  // namespace

Layout ClassicFront(const NoteSide& note) {
  const std::map<int, void (*)(Sheet&)> fronts = {
      {5, Front5},     {10, Front10},     {50, Front50},     {100, Front100},
      {500, Front500}, {1000, Front1000}, {5000, Front5000},
  };
  Sheet sheet(note, Style::Classic);
  sheet.WholeSide();
  fronts.at(note.value)(sheet);
  return std::move(sheet).Take();
}

}  // namespace valmora::specimens
