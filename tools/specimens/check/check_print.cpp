#include "specimens/check/check_print.h"

#include <algorithm>
#include <stdexcept>

#include "specimens/check/emblems.h"
#include "specimens/check/landmarks.h"
#include "specimens/check/windows.h"

namespace valmora::specimens {
namespace {

struct Piece {
  int value;
  const char* name;
  cv::Rect2d box;
  void (*paint)(Engraver&);
  Feature feature = Feature::None;
};

const Piece kPieces[] = {
    {1000, "check_hall", {53.2, 37.7, 50, 26.1}, PaintHall},
    {1000, "check_chapel", {89, 22.5, 13, 22}, PaintChapel},
    {1000, "check_micro_print", {87.8, 45.6, 14.6, 2.9}, PaintMicroNumbers, Feature::Microtext},
    {1000, "check_emblem", {115.5, 14.7, 13, 18.3}, PaintSickleShield, Feature::MovingBand},
    {2000, "check_numeral", {44.7, 43.3, 43.5, 14.6}, PaintLinedNumeral},
    {2000, "check_tablet", {75, 3.6, 9, 5}, PaintTablet},
    {2000, "check_micro_print", {54.2, 3.4, 9.6, 6.6}, PaintMicroCrowns, Feature::MicroImages},
    {2000, "check_micro_strip", {64.5, 62.3, 10.2, 3.6}, PaintMicroCrownStrip},
    {2000, "check_emblem", {101.8, 20.1, 22.1, 19.6}, PaintAnchorMedallion, Feature::MovingBand},
    {5000, "check_micro_print", {63.8, 4.6, 26.4, 11.8}, PaintCartouche, Feature::Microtext},
    {5000, "check_fort", {83.2, 19.1, 7.3, 9.2}, PaintFort},
    {5000, "check_flag", {69.5, 41.3, 19, 9.5}, PaintFlag},
    {5000, "check_tile", {61, 56.4, 6.7, 6.3}, PaintTile},
    {5000, "check_emblem", {96.2, 9.2, 16.8, 21.4}, PaintCrownShield, Feature::MovingBand},
};

bool IsCheckable(const NoteSide& note) { return note == CheckedFront(note.value); }

}  // namespace

std::vector<Element> CheckPrintElements(const NoteSide& note) {
  std::vector<Element> elements;
  for (const Piece& piece : kPieces) {
    if (piece.value != note.value || !note.IsFront() || note.year > CheckedFront(note.value).year) continue;
    Element element{.name = piece.name, .box = piece.box, .figure = Figure::CheckPrint};
    if (IsCheckable(note)) {
      element.feature = piece.feature;
    } else if (piece.paint == PaintSickleShield) {
      element.box.x += kOlderEmblemShift;
    }
    elements.push_back(element);
  }
  return elements;
}

void PaintCheckPrint(QPainter& painter, const NoteSide& note, const Element& element, const Palette& palette,
                     double tilt) {
  const auto* piece = std::ranges::find_if(kPieces, [&](const Piece& candidate) {
    return candidate.value == note.value && candidate.name == element.name;
  });
  if (piece == std::end(kPieces)) throw std::out_of_range("No check print is named " + element.name);

  painter.save();
  painter.translate(element.box.x - piece->box.x, element.box.y - piece->box.y);
  Engraver engraver(painter, palette, IsCheckable(note), tilt);
  piece->paint(engraver);
  painter.restore();
}

}  // namespace valmora::specimens
