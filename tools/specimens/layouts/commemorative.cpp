// The upright 100s of 2014, 2015 and 2018, laid out on a sheet 65 wide and 150 high.
#include "specimens/layouts/sheet.h"

namespace valmora::specimens {
namespace {

// The watermark or the window lies on the long axis, so that it has one place on both sides.
void Frame(Sheet& sheet) {
  sheet.Motif({0, 44, 65, 118});
  sheet.Ornament(Figure::Frieze, {0, 0, 65, 5});
  sheet.Ornament(Figure::Frieze, {0, 145, 65, 150});
  sheet.Rosette({13, 12, 52, 51});
  if (sheet.Year() == 2018) {
    sheet.MakePolymer();
    sheet.Security(Feature::ClearWindow, {23, 19, 42, 44});
  } else {
    sheet.Security(Feature::Watermark, {24.5, 20.5, 40.5, 42.5});
  }
  sheet.WreathedNumeral({17.5, 118, 47.5, 131});
  sheet.ValueWords({11.5, 137.5, 24.5, 142.3});
  sheet.RubleWord({28, 137.5, 53.5, 142.3});
}

void Front(Sheet& sheet) {
  sheet.BankName({25.5, 7.3, 54.5, 11.3});
  sheet.Security(Feature::ColourShiftInk, {2.5, 14, 13.5, 25});
  sheet.Security(Feature::Hologram, {52, 14, 62.5, 27});
  sheet.Security(Feature::RainbowField, {3, 30, 11, 45});
  sheet.Security(Feature::ReliefMarks, {58.5, 118, 62.5, 132});
  sheet.Security(Feature::LatentImage, {4, 106, 27, 112});
  sheet.Security(Feature::Microtext, {38, 107, 61, 112});
  sheet.SpecimenMark(55.5, 46);
}

void Back(Sheet& sheet) {
  sheet.Counter({3, 7, 21, 14.5});
  sheet.YearPrint({48, 8.5, 62, 13});
  sheet.Security(Feature::WindowThread, {56.5, 17, 61, 52});
  sheet.Security(Feature::Microtext, {4, 107, 27, 112});
  sheet.SerialNumber(51, 109);
  sheet.SpecimenMark(9.5, 46);
}

}  // namespace

Layout CommemorativeSide(const NoteSide& note) {
  Sheet sheet(note, Style::Commemorative, /*upright=*/true);
  Frame(sheet);
  if (note.IsFront()) {
    Front(sheet);
  } else {
    Back(sheet);
  }
  return std::move(sheet).Take();
}

}  // namespace valmora::specimens
