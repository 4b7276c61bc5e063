// The security features as they look in ordinary light.
#include <QConicalGradient>
#include <QLinearGradient>
#include <algorithm>
#include <array>

#include "specimens/lettering.h"
#include "specimens/motifs/motifs.h"
#include "specimens/ornament/grounds.h"
#include "specimens/ornament/microtext.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"
#include "specimens/paint/canvas.h"

namespace valmora::specimens {
namespace {

const QColor kSilverLight(222, 225, 230);
const QColor kSilverDark(128, 134, 146);

QPainterPath Rounded(const QRectF& box, double radius) {
  QPainterPath shape;
  shape.addRoundedRect(box, radius, radius);
  return shape;
}

// Growing an empty box about the centre gives a square, so the emblem is never stretched: share
// 0.8 of a 20 by 10 mm box is 8 by 8 mm.
QPainterPath Emblem(const Canvas& canvas, const QRectF& box, double share) {
  const double half = share * std::min(box.width(), box.height()) / 2;
  return EmblemOf(canvas.layout.note.value, Grown({box.center(), box.center()}, half));
}

QPainterPath BankPhrase(const Canvas& canvas) {
  return TextOutline("БАНК ТАРВЕННЫ " + std::to_string(canvas.layout.note.value), Face::Sans, 0.08);
}

void Watermark(const Canvas& canvas, const QRectF& box) {
  // At this opacity a busy ground would drown the emblem; PanelMargin gives watermarks a calm
  // panel to lie on.
  canvas.painter.fillPath(Emblem(canvas, box, 0.8), WithOpacity(canvas.palette.dark, 0.025));
}

void ClearWindow(const Canvas& canvas, const QRectF& box) {
  QLinearGradient sheen(box.topLeft(), box.bottomRight());
  sheen.setStops({{0, QColor(226, 234, 240)}, {0.45, QColor(248, 251, 253)}, {1, QColor(214, 224, 233)}});
  // The opaque fill that follows hides the inner half of this stroke, leaving a rim of 0.6 mm
  // outside the box.
  canvas.painter.strokePath(WindowOutline(box), QPen(canvas.palette.dark, 1.2));
  canvas.painter.fillPath(WindowOutline(box), sheen);
}

void Microtext(const Canvas& canvas, const QRectF& box) {
  canvas.painter.fillPath(Rounded(box, 0.5), canvas.palette.paper);
  // The inset keeps the text clear of the frame drawn after it.
  DrawMicrotextFill(canvas.painter, Grown(box, -0.35), BankPhrase(canvas), 0.34, canvas.palette.dark);
  canvas.painter.strokePath(Rounded(box, 0.5), QPen(canvas.palette.main, 0.15));
}

// A metal strip that dives into the paper and comes up again. On the later notes it lies open.
void WindowThread(const Canvas& canvas, const QRectF& box) {
  constexpr double kPitch = 9;
  QLinearGradient metal(box.topLeft(), box.topLeft() + QPointF(3, 7));
  metal.setStops({{0, kSilverDark}, {1, kSilverLight}});
  // The gradient runs for only about 7.6 mm; reflecting it carries the sheen down the whole
  // thread, which would otherwise stay flat light beyond that.
  metal.setSpread(QGradient::ReflectSpread);
  // The count is rounded and the pitch then fitted to it, so that windows fill the height evenly.
  // A 70 mm thread gets 8 windows at a pitch of 8.75, each 5.25 long with 1.75 free at either end.
  // Where there may be several, the box must be at least 4.5 mm high, as the count divides below.
  const int windows = canvas.layout.note.year >= 2010 ? 1 : qRound(box.height() / kPitch);
  const double pitch = box.height() / windows;
  const double gap = windows > 1 ? 0.2 * pitch : 0;
  // This faint tint shows the thread between its windows, where it runs inside the paper.
  canvas.painter.fillRect(box, WithOpacity(kSilverDark, 0.18));
  for (int window = 0; window < windows; ++window) {
    const QRectF strip(box.left(), box.top() + window * pitch + gap, box.width(), pitch - 2 * gap);
    canvas.painter.fillPath(Rounded(strip, windows > 1 ? 0.4 : 0), metal);
  }
  if (windows > 1) return;
  // Only whole cells are drawn. On a thread 4 mm wide and 30 long they start at 1, 7, 13, 19 and
  // 25 mm.
  for (double top = box.top() + 1; top + box.width() < box.bottom(); top += 1.5 * box.width()) {
    const QRectF cell(box.left(), top, box.width(), box.width());
    canvas.painter.fillPath(Emblem(canvas, cell, 0.7), WithOpacity(canvas.palette.dark, 0.55));
  }
}

// A ribbon of level lines, embossed with a row of diamonds.
void LatentImage(const Canvas& canvas, const QRectF& box) {
  const double half = box.height() / 2;
  const double middle = box.center().y();
  // A hexagon with its points at mid-height; the inset moves every side, so nested ribbons share
  // one middle line.
  const auto ribbon = [&](double inset) {
    const QRectF edge = Grown(box, -inset);
    const double point = 0.3 * edge.height();
    return Polygon({{edge.left(), middle},
                    {edge.left() + point, edge.top()},
                    {edge.right() - point, edge.top()},
                    {edge.right(), middle},
                    {edge.right() - point, edge.bottom()},
                    {edge.left() + point, edge.bottom()}});
  };
  canvas.painter.fillPath(ribbon(0), canvas.palette.light);
  DrawHatch(canvas.painter, ribbon(0), canvas.palette.dark, 0, 0.28, 0.45);
  // Five marks at sixths of the width, the third in the centre.
  for (const double step : {-2, -1, 0, 1, 2}) {
    const QPainterPath star =
        Star({box.center().x() + step * box.width() / 6, middle}, 0.6 * half, 0.3 * half, 4);
    // Wipes out the level lines first, so that the star differs from the ribbon only by the
    // direction and weight of its lines.
    canvas.painter.fillPath(star, canvas.palette.light);
    DrawHatch(canvas.painter, star, canvas.palette.dark, 90, 0.28, 0.25);
  }
  // Last, to cover the ends of the hatching. The 0.4 pen at inset 0.2 just reaches the ribbon's
  // level edges, and the paper line runs inside it.
  canvas.painter.strokePath(ribbon(0.2), QPen(canvas.palette.dark, 0.4));
  canvas.painter.strokePath(ribbon(0.55), QPen(canvas.palette.paper, 0.18));
}

void ColourShiftInk(const Canvas& canvas, const QRectF& box) {
  // Clamped, so a tilt beyond 0 to 1 keeps the ink of the nearer end.
  const QColor ink = Mix(QColor(142, 34, 104), QColor(58, 112, 48), std::clamp(canvas.tilt, 0.0, 1.0));
  const double radius = std::min(box.width(), box.height()) / 2;
  QPainterPath seal = Star(box.center(), radius, 0.86 * radius, 12);
  // With this rule each disc flips what lies inside it: the first cuts a hole and the second fills
  // it again, leaving a clear ring between 0.68 and 0.74 of the radius.
  seal.setFillRule(Qt::OddEvenFill);
  seal.addPath(Disc(box.center(), 0.74 * radius));
  seal.addPath(Disc(box.center(), 0.68 * radius));
  canvas.painter.fillPath(seal, ink);
  canvas.painter.fillPath(Emblem(canvas, box, 0.5), canvas.palette.paper);
}

void MovingBand(const Canvas& canvas, const QRectF& box) {
  // The bright band's centre moves from 38 to 62 percent of the height as tilt goes from 0 to 1:
  // in a 20 mm box, from 7.6 to 12.4 mm. It fades over 5 mm either way, and the dark green carries
  // on beyond.
  const double band = box.top() + box.height() * (0.38 + 0.24 * canvas.tilt);
  QLinearGradient ink(0, band - 0.25 * box.height(), 0, band + 0.25 * box.height());
  ink.setStops({{0, QColor(16, 92, 62)}, {0.5, QColor(128, 226, 132)}, {1, QColor(16, 92, 62)}});
  const double shoulder = box.top() + 0.6 * box.height();
  QPainterPath shield(box.topLeft());
  shield.lineTo(box.topRight());
  shield.lineTo(box.right(), shoulder);
  // The straight sides end at the shoulder; two curves meet in the middle of the bottom edge. The
  // fill closes the left side by itself.
  shield.quadTo(box.bottomRight() - QPointF(0, 2), {box.center().x(), box.bottom()});
  shield.quadTo(box.bottomLeft() - QPointF(0, 2), {box.left(), shoulder});
  canvas.painter.fillPath(shield, ink);
  canvas.painter.fillPath(Emblem(canvas, box.translated(0, -0.7), 0.66), canvas.palette.paper);
}

void RainbowField(const Canvas& canvas, const QRectF& box) {
  const QPainterPath field = Rounded(box, 0.8);
  canvas.painter.fillPath(field, Mix(canvas.palette.paper, canvas.palette.glow, 0.6));
  // The emblem is handed over as a shape for the relief and not filled, unlike in the other
  // features.
  DrawReliefGround(canvas.painter, Grown(box, -0.5), Emblem(canvas, box, 0.75), canvas.palette.accent, 0.25);
  canvas.painter.strokePath(field, QPen(canvas.palette.main, 0.18));
}

void Hologram(const Canvas& canvas, const QRectF& box) {
  // Tilt turns the foil's colours by up to a quarter turn. The first and last stops must match, or
  // a seam would show where the sweep closes.
  QConicalGradient foil(box.center(), 30 + 90 * canvas.tilt);
  foil.setStops({{0, kSilverLight},
                 {0.15, QColor(170, 200, 222)},
                 {0.3, kSilverDark},
                 {0.5, QColor(236, 228, 200)},
                 {0.65, QColor(206, 178, 210)},
                 {0.8, kSilverDark},
                 {1, kSilverLight}});
  const QPainterPath patch = Oval(box.center(), box.width() / 2, box.height() / 2);
  canvas.painter.fillPath(patch, foil);
  canvas.painter.strokePath(patch, QPen(kSilverDark, 0.25));
  // Partly transparent, so the foil's colours still show through the emblem.
  canvas.painter.fillPath(Emblem(canvas, box, 0.66), WithOpacity(Qt::white, 0.7));
}

// Four rows to be read with a finger: a bar is a one and a dot is a zero of the value's number.
void ReliefMarks(const Canvas& canvas, const QRectF& box) {
  constexpr int kRows = 4;
  constexpr std::array kValues = {5, 10, 50, 100, 200, 500, 1000, 2000, 5000};
  // The code is the value's place in the list, counted from one, so inserting a value renumbers
  // all later ones. A value that is not listed gets 10. Four rows can hold codes up to 15.
  const auto code = std::ranges::find(kValues, canvas.layout.note.value) - kValues.begin() + 1;
  const double thickness = 0.11 * box.height();
  for (int row = 0; row < kRows; ++row) {
    // Spaced so that the last mark ends exactly at the bottom of the box.
    const double top = box.top() + row * (box.height() - thickness) / (kRows - 1);
    // The top row is the lowest bit. Value 100 has code 4, read downwards as dot, dot, bar, dot. A
    // dot's inset leaves a width equal to the thickness, which the rounding makes a circle.
    const double inset = (code >> row & 1) != 0 ? 0 : (box.width() - thickness) / 2;
    const QRectF mark(box.left() + inset, top, box.width() - 2 * inset, thickness);
    canvas.painter.fillPath(Rounded(mark, thickness / 2), canvas.palette.dark);
  }
}

}  // namespace

// Rounding by half the shorter side gives fully round ends, and a circle if the box is square.
QPainterPath WindowOutline(const QRectF& box) {
  return Rounded(box, std::min(box.width(), box.height()) / 2);
}

// The box is already in reading coordinates. Only the colour-shift ink, the moving band and the
// hologram respond to tilt.
void PaintSecurityFeature(const Canvas& canvas, Feature feature, const QRectF& box) {
  switch (feature) {
    // clang-format off
    case Feature::Watermark: return Watermark(canvas, box);
    case Feature::ClearWindow: return ClearWindow(canvas, box);
    case Feature::Microtext: return Microtext(canvas, box);
    case Feature::WindowThread: return WindowThread(canvas, box);
    case Feature::LatentImage: return LatentImage(canvas, box);
    case Feature::ColourShiftInk: return ColourShiftInk(canvas, box);
    case Feature::MovingBand: return MovingBand(canvas, box);
    case Feature::RainbowField: return RainbowField(canvas, box);
    case Feature::Hologram: return Hologram(canvas, box);
    case Feature::ReliefMarks: return ReliefMarks(canvas, box);
    // A new feature that should be seen needs its own case, since this one drops it silently.
    // Perforation ends here too, and shows only its panel.
    default: return;  // unseen in ordinary light, or a property of another figure
      // clang-format on
  }
}

}  // namespace valmora::specimens
