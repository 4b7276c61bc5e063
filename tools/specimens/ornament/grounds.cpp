/*
 * Paints backgrounds either as vector strokes, for the paper's fibres, or as shaders that Raster
 * runs for each visible pixel. Most of the line work turns a position in millimetres into a phase
 * counted in pitches, from which LineCover gives the share of ink. Shapes reach the shaders as
 * grey images from HeightMap, read at the same pixel. Random choices come from a Dice local to the
 * call, so the order of its rolls is part of the pattern.
 */
#include "specimens/ornament/grounds.h"

#include <array>
#include <vector>

#include "specimens/ornament/dice.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {
namespace {

// A box of 150 by 70 mm gives 95.45, so the loop in DrawPaper draws 96 fibres.
constexpr double kAreaPerFibre = 110;  // mm²

// White inside the shape and black outside, with a slope `bevel` millimetres wide between them.
QImage HeightMap(const Raster& raster, const QPainterPath& shape, double bevel) {
  constexpr int kSteps = 6;
  QImage image = raster.BlankImage();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(raster.PixelFromNote());
  // Strokes go from wide and dark to narrow and light, each painted over the middle of the last.
  // Half of a stroke lies outside the outline, so with a bevel of 0.4 the first reaches 0.33 mm
  // out. The final fill hides the inner halves. A bevel of 0 leaves a plain mask.
  for (int step = 1; bevel > 0 && step < kSteps; ++step) {
    const QColor level = Mix(Qt::black, Qt::white, 1.0 * step / kSteps);
    const double width = 2 * bevel * (kSteps - step) / kSteps;
    painter.strokePath(shape, QPen(level, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.fillPath(shape, Qt::white);
  return image;
}

}  // namespace

void DrawPaper(QPainter& painter, const QRectF& box, const Palette& palette, int seed) {
  const PainterScope scope(painter);
  // A fibre starts inside the box but can wander up to 3.6 mm, so it is cut at the edge.
  painter.setClipRect(box, Qt::IntersectClip);
  painter.fillRect(box, palette.paper);
  const std::array colours{palette.main, palette.accent, QColor(Qt::gray)};
  Dice dice(seed);
  for (int fibre = 0; fibre < box.width() * box.height() / kAreaPerFibre; ++fibre) {
    QList<QPointF> points{{dice.Between(box.left(), box.right()), dice.Between(box.top(), box.bottom())}};
    double heading = dice.Between(0, 1);
    for (int bend = 0; bend < 4; ++bend) {
      heading += dice.Between(-0.15, 0.15);
      points << points.last() + Polar(dice.Between(0.4, 0.9), heading);
    }
    painter.strokePath(Curve(points), QPen(WithOpacity(colours[fibre % colours.size()], 0.35), 0.05));
  }
}

void DrawIrisGround(QPainter& painter, const QRectF& box, const Palette& palette, int seed) {
  constexpr float kPitch = 0.7f;
  constexpr float kLineWidth = 0.13f;
  Dice dice(seed);
  const auto roll = [&dice](double low, double high) { return static_cast<float>(dice.Between(low, high)); };
  const float iris_length = roll(85, 120);
  const float iris_start = roll(0, 1);
  const float ripple_length = roll(7, 11);
  const float swell_length = roll(30, 48);
  const Tint paper = Tint::Of(palette.paper);
  const Tint light = Tint::Of(palette.light);
  const Tint glow = Tint::Of(palette.glow);
  const Tint main = Tint::Of(palette.main);
  const Tint accent = Tint::Of(palette.accent);

  const Raster raster(painter, box);
  const float pixel = raster.PixelSize() / kPitch;
  // What depends on x alone is worked out in the first row.
  struct Column {
    Tint pale;
    Tint ink;
    float ripple;
  };
  std::vector<Column> columns;
  raster.Paint(painter, [&](QPoint at, float x, float y) {
    // This relies on Paint visiting row 0 first, from left to right, so that columns[at.x()]
    // exists for every later pixel.
    if (at.y() == 0) {
      // The sum runs from -0.4 to 1 and Ease clamps it, so the first pair of colours holds for a
      // stretch while the second is reached only at the crest.
      const float iris = Ease(0.3f + 0.7f * Wave(x / iris_length + iris_start));
      columns.push_back({light.Towards(glow, iris), main.Towards(accent, iris), Wave(x / ripple_length)});
    }
    const Column& column = columns[at.x()];
    const float swell = Wave(x / swell_length + y / 57);
    const float ripple = column.ripple * (0.7f + 0.3f * Wave(y / 13));
    // The ripple enters the two phases with opposite signs, so the two sets of lines weave across
    // each other.
    const float rising = LineCover((y + 1.6f * swell + ripple) / kPitch, kLineWidth, pixel);
    const float falling = LineCover((y + 1.1f * swell - ripple) / kPitch, kLineWidth, pixel);
    const Tint wash = paper.Towards(column.pale, 0.68f + 0.1f * swell);
    return wash.Towards(column.ink, 0.4f * std::max(rising, falling));
  });
}

void DrawHatch(QPainter& painter, const QPainterPath& shape, const QColor& ink, double degrees, double pitch,
               double tone) {
  const Raster raster(painter, shape.boundingRect());
  if (raster.IsEmpty()) return;
  const QImage inside = HeightMap(raster, shape, 0);
  // The dot product with this vector counts pitches from the painter's origin, not from the shape,
  // so hatches of equal angle and pitch line up across shapes.
  const QPointF across = Polar(1 / pitch, degrees / 360);
  const auto pixel_size = static_cast<float>(raster.PixelSize() / pitch);
  const Tint tint = Tint::Of(ink);
  raster.Paint(painter, [&](QPoint pixel, float x, float y) {
    const auto phase = static_cast<float>(QPointF::dotProduct(across, {x, y}));
    const float cover = LineCover(phase, static_cast<float>(tone), pixel_size);
    return tint.Faded(cover * qRed(PixelAt(inside, pixel)) / 255);
  });
}

void DrawReliefGround(QPainter& painter, const QRectF& box, const QPainterPath& relief, const QColor& ink,
                      double pitch) {
  const Raster raster(painter, box);
  if (raster.IsEmpty()) return;
  const QImage heights = HeightMap(raster, relief, pitch);
  const auto lines_per_mm = static_cast<float>(1 / pitch);
  const Tint tint = Tint::Of(ink);
  raster.Paint(painter, [&](QPoint pixel, float, float y) {
    const float height = qRed(PixelAt(heights, pixel)) / 255.0f;
    const float width = 0.22f + 0.22f * height;
    // Full height moves a line by 0.7 of the pitch towards smaller y, 0.28 mm at a pitch of 0.4,
    // and doubles its width from 0.22 to 0.44.
    return tint.Faded(LineCover(y * lines_per_mm + 0.7f * height, width, raster.PixelSize() * lines_per_mm));
  });
}

}  // namespace valmora::specimens
