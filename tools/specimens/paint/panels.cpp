// The calm panels on which lettering, watermarks and measured marks lie. Panels that touch run
// together under one outline.
#include <optional>

#include "specimens/ornament/grounds.h"
#include "specimens/ornament/raster.h"
#include "specimens/paint/canvas.h"

namespace valmora::specimens {
namespace {

// Faint enough for the rules that look for bare paper.
constexpr double kGroundOpacity = 0.32;

// How far an element's panel reaches beyond its box, in millimetres; nothing if it needs none.
std::optional<double> PanelMargin(const Element& element) {
  if (element.figure == Figure::Plain) return 0;
  const bool small_print = element.figure == Figure::Lettering && element.face == Face::Sans;
  if (element.figure == Figure::Stamp || small_print) return 0.8;
  if (element.feature == Feature::Watermark || element.feature == Feature::Perforation) return 0.5;
  return std::nullopt;
}

// Hollow corners on the classic notes, round ones on the later.
QPainterPath PanelOutline(const QRectF& box, Style style) {
  const double radius = std::min(1.3, 0.2 * std::min(box.width(), box.height()));
  QPainterPath outline;
  if (style != Style::Classic) {
    outline.addRoundedRect(box, 1.5 * radius, 1.5 * radius);
    return outline;
  }
  outline.moveTo(box.topLeft() + QPointF(0, radius));
  double start_angle = 270;
  for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}) {
    outline.arcTo(Grown({corner, corner}, radius), start_angle, 90);
    start_angle -= 90;
  }
  outline.closeSubpath();
  return outline;
}

}  // namespace

void PaintPanels(const Canvas& canvas) {
  const PainterScope scope(canvas.painter);
  const Palette& palette = canvas.palette;
  const QTransform pixel_from_note = canvas.painter.transform();
  QRegion pixels;
  QPainterPath panels;
  panels.setFillRule(Qt::WindingFill);
  for (const Element& element : canvas.layout.elements) {
    if (const std::optional<double> margin = PanelMargin(element)) {
      const QRectF box = Grown(canvas.AsRead(element.box), *margin);
      panels.addPath(PanelOutline(box, canvas.layout.style));
      pixels += pixel_from_note.mapRect(box).toAlignedRect();
    }
  }
  // The fill hides the inner half of each stroke, and with it the seams between panels.
  canvas.painter.strokePath(panels, QPen(palette.main, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  canvas.painter.strokePath(panels, QPen(palette.paper, 0.66, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  canvas.painter.strokePath(panels, QPen(palette.main, 0.16, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  canvas.painter.fillPath(panels, palette.paper);
  canvas.painter.setClipPath(panels);
  canvas.painter.setOpacity(kGroundOpacity);
  for (const QRect& part : pixels) {
    DrawIrisGround(canvas.painter, pixel_from_note.inverted().mapRect(QRectF(part)), palette, canvas.seed);
  }
}

}  // namespace valmora::specimens
