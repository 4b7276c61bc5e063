/*
 * Paints a side from back to front: paper and grounds, backdrop elements, the panels, then all
 * other elements in layout order. Both entry points open a PainterScope, turn the painter to the
 * reading direction and bundle painter, layout, palette, seed and tilt in a Canvas. PaintElement
 * then converts each element's box to reading coordinates and picks a painter by its figure. The
 * Canvas refers to the painter and the layout, so both must outlive the call.
 */
#include "specimens/paint/composition.h"

#include "specimens/check/check_print.h"
#include "specimens/lettering.h"
#include "specimens/motifs/motifs.h"
#include "specimens/ornament/grounds.h"
#include "specimens/ornament/guilloche.h"
#include "specimens/ornament/mosaic.h"
#include "specimens/ornament/raster.h"
#include "specimens/paint/canvas.h"

namespace valmora::specimens {
namespace {

// The same on every note, whatever its palette.
const QColor kStampRed(186, 32, 38);

// This compares positions in the Figure enumeration, so the place where a new figure is inserted
// decides whether it lies under or over the panels.
bool IsBackdrop(const Element& element) { return element.figure <= Figure::Plain; }

// Turns the painter so that an upright note is painted as it is read.
Canvas ReadingCanvas(QPainter& painter, const Layout& layout, double tilt) {
  if (layout.upright) {
    // The inverse of Canvas::AsRead: a read point (x, y) lands at (y, height - x) on the note.
    // With height 70, a box at x 5, y 10 that is 20 high is read from (40, 5), which lands at (5,
    // 30), the box's lower left corner. Change the two together.
    painter.translate(0, layout.size.height);
    painter.rotate(-90);
  }
  const auto [value, year, side] = layout.note;
  return {painter, layout, PaletteOf(value, year), DesignSeed(value, year, side), tilt};
}

void PaintGround(const Canvas& canvas) {
  const QRectF sheet = canvas.AsRead({{0, 0}, canvas.layout.size});
  // Classic notes keep a bare border of 2.5 mm; the paper below still covers the whole sheet.
  const QRectF print = canvas.layout.style == Style::Classic ? Grown(sheet, -2.5) : sheet;
  DrawPaper(canvas.painter, sheet, canvas.palette, canvas.seed);
  DrawIrisGround(canvas.painter, print, canvas.palette, canvas.seed);
  DrawMosaicGround(canvas.painter, print, canvas.palette, canvas.seed);
}

void PaintLettering(const Canvas& canvas, const Element& element, const QRectF& box) {
  const QPainterPath letters = FittedText(element.text, element.face, box);
  canvas.painter.fillPath(letters, canvas.palette.dark);
  // Hairlines would vanish in a camera frame.
  if (element.face == Face::Serif)
    canvas.painter.strokePath(letters, QPen(canvas.palette.dark, 0.035 * box.height()));
}

// Engraved figures with a paper rim and a coloured shadow.
void PaintNumeral(const Canvas& canvas, const QPainterPath& figures) {
  const Palette& palette = canvas.palette;
  const auto rim = [](const QColor& ink, double width) {
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  };
  // The order matters, as each layer covers part of the last. Strokes are centred on the outline,
  // so 2.1 and 1.8 reach 1.05 and 0.9 mm outwards and leave a 0.15 mm line of the main colour
  // round the paper rim. The shadow falls on that rim, and the 0.3 stroke parts it from the
  // figures.
  canvas.painter.strokePath(figures, rim(palette.main, 2.1));
  canvas.painter.strokePath(figures, rim(palette.paper, 1.8));
  canvas.painter.fillPath(figures.translated(0.4, 0.35), palette.accent);
  canvas.painter.strokePath(figures, rim(palette.paper, 0.3));
  canvas.painter.fillPath(figures, palette.dark);
  DrawHatch(canvas.painter, figures, palette.main, 30, 0.36, 0.4);
  // Drawn last, to give the hatched figures a firm edge.
  canvas.painter.strokePath(figures, QPen(palette.dark, 0.14));
}

void PaintCounter(const Canvas& canvas, const Element& element, const QRectF& box) {
  QPainterPath tablet;
  tablet.addRoundedRect(box, 1.2, 1.2);
  canvas.painter.fillPath(tablet, canvas.palette.main);
  DrawHatch(canvas.painter, tablet, canvas.palette.dark, 45, 0.35, 0.6);
  QPainterPath rule;
  rule.addRoundedRect(Grown(box, -0.6), 0.7, 0.7);
  canvas.painter.strokePath(rule, QPen(canvas.palette.paper, 0.15));

  const double height = 0.58 * box.height();
  // The outline's width is taken as a multiple of the letter height. In a box of 20 by 10 mm, an
  // outline 2 wide gives 11.6 at height 5.8, stretched to 13.34; the limit is 16.5, which keeps
  // 1.75 mm free on either side. The box must be wider than 3.5 mm.
  const double natural_width = TextOutline(element.text, element.face).boundingRect().width() * height;
  QRectF figures(0, 0, std::min(1.15 * natural_width, box.width() - 3.5), height);
  figures.moveCenter(box.center());
  canvas.painter.fillPath(FittedText(element.text, element.face, figures), canvas.palette.paper);
}

void PaintElement(const Canvas& canvas, const Element& element) {
  QPainter& painter = canvas.painter;
  const Palette& palette = canvas.palette;
  const auto [value, year, side] = canvas.layout.note;
  const QRectF box = canvas.AsRead(element.box);
  // Each ornament of a side has a pattern of its own, which it keeps in all modifications.
  const int seed = static_cast<int>(canvas.seed * 1000u + qRound(box.x() + 3 * box.y()));  // May wrap.
  switch (element.figure) {
    case Figure::None:
    // A plain element shows only as the panel that PaintPanels lays for it.
    case Figure::Plain:
      return;
    case Figure::Motif:
      return DrawMotif(painter, box, value, year, side);
    case Figure::Rosette:
      return DrawRosette(painter, box, palette, seed);
    case Figure::Wreath:
      return DrawRosette(painter, box, palette, seed, 0.62);
    case Figure::Braid:
      return DrawGuillocheBand(painter, box, palette, seed);
    case Figure::Border:
      return DrawWhiteLineBand(painter, box, palette, seed);
    case Figure::Frieze:
      return DrawFrieze(painter, box, palette, seed);
    case Figure::Lettering:
      return PaintLettering(canvas, element, box);
    case Figure::Stamp:
      return painter.fillPath(FittedText(element.text, element.face, box), kStampRed);
    case Figure::Numeral:
      return PaintNumeral(canvas, FittedText(element.text, element.face, box));
    case Figure::Counter:
      return PaintCounter(canvas, element, box);
    case Figure::Badge:
      return PaintBadge(canvas, element.badge, box);
    case Figure::Security:
      return PaintSecurityFeature(canvas, element.feature, box);
    case Figure::CheckPrint:
      return PaintCheckPrint(painter, canvas.layout.note, element, palette, canvas.tilt);
  }
}

}  // namespace

void PaintSide(QPainter& painter, const Layout& layout, double tilt) {
  // Opened before ReadingCanvas, which changes the painter's transform.
  const PainterScope scope(painter);
  const Canvas canvas = ReadingCanvas(painter, layout, tilt);
  PaintGround(canvas);
  for (const Element& element : layout.elements) {
    // Two passes, so that a backdrop listed after some lettering still ends up beneath the panels
    // and cannot cover it.
    if (IsBackdrop(element)) PaintElement(canvas, element);
  }
  PaintPanels(canvas);
  for (const Element& element : layout.elements) {
    if (!IsBackdrop(element)) PaintElement(canvas, element);
  }
}

void PaintElements(QPainter& painter, const Layout& layout, double tilt,
                   const std::function<bool(const Element&)>& chosen) {
  const PainterScope scope(painter);
  const Canvas canvas = ReadingCanvas(painter, layout, tilt);
  // One pass in layout order, with no panels: a chosen plain element leaves no trace. `chosen`
  // must hold a callable.
  for (const Element& element : layout.elements) {
    if (chosen(element)) PaintElement(canvas, element);
  }
}

}  // namespace valmora::specimens
