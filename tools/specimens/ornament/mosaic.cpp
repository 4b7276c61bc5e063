/*
 * Fills a strip or a field with tiles, rolling the colours and figures of each. Both painters
 * share RollFigure, which fits a figure from one fixed set to the rectangle it is given, and
 * Quarters, which splits a tile into four. One Dice goes by reference through the helpers, so a
 * roll added, dropped or moved changes the tiles after it.
 */
#include "specimens/ornament/mosaic.h"

#include <array>

#include "specimens/ornament/dice.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {
namespace {

// The figures of a tile that reaches from -1 to 1.
std::array<QPainterPath, 10> TileFigures() {
  QPainterPath quarter(QPointF(-1, 1));
  // The circle is centred on the corner (-1, 1) with radius 2: the path runs to (1, 1) and then
  // arcs to (-1, -1).
  quarter.arcTo(-3, -1, 4, 4, 0, 90);
  QPainterPath framed = Star({}, 1, 0.707, 4);
  framed.addPath(Box(-0.3, -0.3, 0.3, 0.3));
  QPainterPath chequer = Box(-1, -1, 0, 0);
  chequer.addPath(Box(0, 0, 1, 1));
  return {Polygon({{-1, -1}, {1, 1}, {-1, 1}}),
          Polygon({{-1, 1}, {0, 0}, {1, 1}, {1, 0}, {0, -1}, {-1, 0}}),
          Polygon({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}),
          Polygon({{-1, -1}, {0, 0}, {0, -1}, {1, 0}, {1, 1}, {-1, 1}}),
          Polygon({{-1, 1}, {0, -1}, {1, 1}}),
          Leaf({-1, 1}, {1, -1}, 1.2),
          Star({}, 1, 0.38, 4),
          quarter,
          framed,
          chequer};
}

// One of the figures, turned at random and fitted to the tile.
QPainterPath RollFigure(Dice& dice, const QRectF& tile) {
  thread_local const auto figures = TileFigures();  // a path caches as it is read
  const QPainterPath& figure = figures[dice.Below(figures.size())];
  // Qt applies the last call first: the figure turns while its frame is still square and is then
  // stretched, so it fits oblong tiles at any turn.
  return QTransform::fromTranslate(tile.center().x(), tile.center().y())
      .scale(tile.width() / 2, tile.height() / 2)
      .rotate(90 * dice.Below(4))
      .map(figure);
}

std::array<QRectF, 4> Quarters(const QRectF& tile) {
  const QRectF first(tile.topLeft(), tile.size() / 2);
  return {first, first.translated(first.width(), 0), first.translated(0, first.height()),
          first.translated(first.width(), first.height())};
}

// A cross-stitch star.
QPainterPath RollStitches(Dice& dice, const QRectF& tile) {
  constexpr int kReach = 3;  // stitches from the middle one to the edge
  const QSizeF stitch = tile.size() / (2 * kReach + 1);
  // Every other diamond around the middle is sewn; a few stitches then change sides.
  const int parity = dice.Below(2);
  // Only 10 stitches are rolled, a triangle of this quarter; the mirrored write below and std::abs
  // later spread them over all 49.
  bool sewn[kReach + 1][kReach + 1];
  for (int row = 0; row <= kReach; ++row) {
    for (int column = 0; column <= row; ++column) {
      // With parity 0, a row + column of 0 or 1 is sewn, 2 or 3 bare, 4 or 5 sewn and 6 bare,
      // before the flips.
      sewn[row][column] = sewn[column][row] = ((row + column + parity) / 2 % 2 == 0) != dice.Chance(0.3);
    }
  }
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      // Taking off half a stitch centres the middle one on the tile: column 3 spans 2.5 to 3.5
      // stitches, just to the edge.
      const QPointF offset((column - 0.5) * stitch.width(), (row - 0.5) * stitch.height());
      if (sewn[std::abs(row)][std::abs(column)]) path.addRect({tile.center() + offset, stitch});
    }
  }
  return path;
}

}  // namespace

void DrawFrieze(QPainter& painter, const QRectF& box, const Palette& palette, int seed) {
  const PainterScope scope(painter);
  const bool upright = box.height() > box.width();
  const double rule = 0.07 * std::min(box.width(), box.height());
  const QRectF row = box.adjusted(rule, rule, -rule, -rule);
  // Rounding keeps the tiles nearly square: a box of 60 by 5 mm leaves a row of 59.3 by 4.3, which
  // takes 14 tiles of 4.24 mm.
  const int count = qRound(upright ? row.height() / row.width() : row.width() / row.height());
  const QColor deep = Mix(palette.main, palette.dark, 0.6);
  const std::array darks{deep, deep, palette.main, Mix(palette.accent, palette.dark, 0.25)};
  const std::array lights{palette.paper, palette.light, palette.glow};
  painter.fillRect(box, deep);

  Dice dice(seed);
  QRectF tile(row.topLeft(), upright ? QSizeF(row.width(), row.height() / count)
                                     : QSizeF(row.width() / count, row.height()));
  for (int i = 0; i < count; ++i) {
    QColor field = darks[dice.Below(darks.size())];
    QColor ink = lights[dice.Below(lights.size())];
    if (dice.Chance(0.45)) std::swap(field, ink);
    painter.fillRect(tile, field);
    // The chances chain: about 30% of tiles get stitches, 28% one figure and 42% four small
    // figures, which have no margin.
    if (dice.Chance(0.3)) {
      painter.fillPath(RollStitches(dice, tile.adjusted(rule, rule, -rule, -rule)), ink);
    } else if (dice.Chance(0.4)) {
      painter.fillPath(RollFigure(dice, tile.adjusted(rule, rule, -rule, -rule)), ink);
    } else {
      for (const QRectF& quarter : Quarters(tile)) painter.fillPath(RollFigure(dice, quarter), ink);
    }
    tile.translate(upright ? 0 : tile.width(), upright ? tile.height() : 0);
  }
}

void DrawMosaicGround(QPainter& painter, const QRectF& box, const Palette& palette, int seed, double strength,
                      double cell) {
  const PainterScope scope(painter);
  // Whole tiles fill the box exactly: 150 mm at a cell of 4 gives 38 columns of 3.95 mm. The
  // minimum of 1 avoids a division by zero when the box is under half a cell.
  const int columns = std::max(1, qRound(box.width() / cell));
  const int rows = std::max(1, qRound(box.height() / cell));
  const QSizeF size(box.width() / columns, box.height() / rows);
  const std::array inks{palette.main, palette.main, palette.accent, Mix(palette.main, palette.dark, 0.4)};
  Dice dice(seed);
  const auto draw_figure = [&](const QRectF& tile) {
    if (dice.Chance(0.25)) return;
    const QColor ink = inks[dice.Below(inks.size())];
    const double opacity = strength * dice.Between(0.5, 1);
    const QPainterPath figure = RollFigure(dice, tile);
    painter.fillPath(figure, WithOpacity(ink, 0.85 * opacity));
    painter.strokePath(figure, QPen(WithOpacity(ink, opacity), 0.08));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QRectF tile(box.topLeft() + QPointF(column * size.width(), row * size.height()), size);
      if (dice.Chance(0.4)) {
        // for_each copies the lambda, but the copy refers to the same dice, so the quarters
        // continue one sequence of rolls.
        std::ranges::for_each(Quarters(tile), draw_figure);
      } else {
        draw_figure(tile);
      }
    }
  }
}

}  // namespace valmora::specimens
