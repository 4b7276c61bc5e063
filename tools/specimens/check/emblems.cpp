// The check wants exactly one bright run of rows down the middle of an emblem. So no paper shows there,
// and the figures on the ink are darker than it.
#include "specimens/check/emblems.h"

#include <QLinearGradient>
#include <cmath>

namespace valmora::specimens {
namespace {

// Positions are rows of the emblem's grid.
struct ShiftingInk {
  QColor base;
  QColor bright;
  double straight_row;
  double tilted_row;
  double sigma;
};

const QColor kFigureInk(4, 22, 18);

void UseGrid(Engraver& engraver, const EmblemGrid& grid) {
  engraver.painter.translate(grid.origin.x, grid.origin.y);
  engraver.painter.scale(grid.unit, grid.unit);
}

QBrush BrushOf(const ShiftingInk& ink, const Engraver& engraver) {
  if (!engraver.secured) return Mix(ink.base, ink.bright, 0.15);
  constexpr int kStops = 24;
  constexpr double kSigmas = 3.2;
  const double row = std::lerp(ink.straight_row, ink.tilted_row, engraver.tilt);
  QLinearGradient band(0, row - kSigmas * ink.sigma, 0, row + kSigmas * ink.sigma);
  for (int stop = 0; stop <= kStops; ++stop) {
    const double distance = kSigmas * (2.0 * stop / kStops - 1);
    band.setColorAt(1.0 * stop / kStops, Mix(ink.base, ink.bright, std::exp(-distance * distance / 2)));
  }
  return band;
}

// Square shoulders, and a foot that sags from `corner` to `tip`.
QPainterPath Shield(double left, double top, double right, double corner, double tip) {
  const double middle = (left + right) / 2;
  QPainterPath shield = Polyline({{left, corner}, {left, top}, {right, top}, {right, corner}});
  shield.quadTo((middle + right) / 2, tip - 1, middle, tip);
  shield.quadTo((middle + left) / 2, tip - 1, left, corner);
  shield.closeSubpath();
  return shield;
}

QPainterPath Sparkle(const QPointF& centre, double radius) { return Star(centre, radius, 0.42 * radius, 4); }

}  // namespace

void PaintSickleShield(Engraver& engraver) {
  UseGrid(engraver, kEmblemGrid1000);
  const ShiftingInk ink{{24, 112, 78}, {186, 240, 150}, 31, 45, 5.4};
  const QPainterPath shield = Shield(3, -0.5, 53, 63, 72);
  engraver.Fill(shield, BrushOf(ink, engraver));
  engraver.Stroke(shield, 1.4, kFigureInk);
  engraver.Stroke(Shield(5.4, 1.9, 50.6, 61.5, 69.8), 0.4, kFigureInk);

  // A sickle moon and stars over a mountain.
  engraver.Fill(Disc({39.5, 17}, 6).subtracted(Disc({36.7, 15.6}, 4.9)), kFigureInk);
  engraver.Fill(Sparkle({14, 11}, 4.2), kFigureInk);
  engraver.Fill(Sparkle({24, 18}, 2.6), kFigureInk);
  engraver.Stroke(Polyline({{5.4, 56}, {20, 27}, {28, 42}, {35, 33}, {50.6, 56}}), 0.9, kFigureInk);
  engraver.Stroke(Polyline({{20, 27}, {17, 56}}), 0.5, kFigureInk);
  engraver.Stroke(Polyline({{35, 33}, {38, 56}}), 0.5, kFigureInk);
  engraver.Fill(Polygon({{20.5, 60.3}, {28, 63}, {35.5, 60.3}, {33, 65.3}, {28, 67.2}, {23, 65.3}}),
                kFigureInk);
}

void PaintAnchorMedallion(Engraver& engraver) {
  UseGrid(engraver, kEmblemGrid2000);
  const ShiftingInk ink{{22, 122, 104}, {176, 238, 200}, 13.6, 21.6, 2.7};
  const QPainterPath medallion = Oval({36, 23.7}, 33, 29.3);
  engraver.Fill(medallion, BrushOf(ink, engraver));
  engraver.Stroke(medallion, 1.5, kFigureInk);

  // The check looks for the anchor's arms in a plane of colour, where violet stands out from green.
  const QColor violet(74, 14, 74);
  QPainterPath arms;
  const QRectF ring(15.5, -8, 41, 41);
  arms.arcMoveTo(ring, 184);
  arms.arcTo(ring, 184, 172);
  engraver.Stroke(arms, 5, violet);
  for (const double x : {15.5, 56.5}) engraver.Fill(Polygon({{x - 5, 15}, {x, 7}, {x + 5, 15}}), violet);

  engraver.Stroke(Disc({36, 1.5}, 3.3), 1.8, kFigureInk);
  engraver.Stroke(Polyline({{36, 5}, {36, 30}}), 1.3, kFigureInk);
  engraver.Fill(Polygon({{36, 26.5}, {40, 33}, {36, 39.6}, {32, 33}}), kFigureInk);
  engraver.Fill(Polygon({{36, 30}, {37.8, 33}, {36, 36}, {34.2, 33}}), ink.base);
  engraver.Fill(Box(32.8, 42.3, 39.2, 43.7), kFigureInk);
  for (const double x : {22.0, 50.0}) engraver.Fill(Sparkle({x, 41}, 3), kFigureInk);
}

void PaintCrownShield(Engraver& engraver) {
  UseGrid(engraver, kEmblemGrid5000);
  const ShiftingInk ink{{20, 108, 82}, {170, 236, 156}, 28, 42, 5};
  const QPainterPath shield = Shield(6, 1.3, 55, 56, 64);
  engraver.Fill(shield, BrushOf(ink, engraver));
  engraver.Stroke(shield, 1.4, kFigureInk);
  engraver.Stroke(Shield(8.4, 3.7, 52.6, 54.4, 61.7), 0.4, kFigureInk);

  engraver.Fill(
      Polygon({{26.7, 16.4}, {25.7, 11.6}, {28.5, 14}, {30.5, 11.2}, {32.5, 14}, {35.3, 11.6}, {34.3, 16.4}}),
      kFigureInk);
  engraver.Stroke(Polyline({{26.7, 17.6}, {34.3, 17.6}}), 0.8, kFigureInk);
  engraver.Stroke(Star({30.5, 38}, 17, 7, 8), 0.45, kFigureInk);
  engraver.Stroke(Disc({30.5, 38}, 4), 0.45, kFigureInk);
  for (const double x : {13.5, 47.5}) engraver.Fill(Sparkle({x, 10}, 3), kFigureInk);
}

}  // namespace valmora::specimens
