#include "specimens/ornament/guilloche.h"

#include <functional>

#include "specimens/ornament/dice.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {
namespace {

constexpr double kLineWidth = 0.085;  // mm
constexpr int kPointsPerWave = 20;

// Where a braid lies: `along` runs from 0 to 1, `across` from 0 on one edge to 1 on the other.
using Track = std::function<QPointF(double along, double across)>;

// Sine waves, evenly out of step, that swing between the edges of the track.
void DrawBraid(QPainter& painter, const Track& track, int waves, int strands, const QColor& ink) {
  painter.setPen(QPen(ink, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  QPolygonF points(kPointsPerWave + 1);
  for (int strand = 0; strand < strands; ++strand) {
    // A wave at a time: Qt is slow to fill the outline of a long line.
    for (int wave = 0; wave < waves; ++wave) {
      for (int i = 0; i <= kPointsPerWave; ++i) {
        const double share = 1.0 * i / kPointsPerWave;
        const double swing = std::cos(kTurn * (share + 1.0 * strand / strands));
        points[i] = track((wave + share) / waves, 0.5 + 0.5 * swing);
      }
      painter.drawPolyline(points);
    }
  }
}

// The scalloped edge of a ring, in shares of the rosette's radius.
struct Rim {
  double radius;
  double depth;
  int lobes;
  double overtone;

  double At(double turns) const {
    const double angle = kTurn * turns * lobes;
    return radius + depth * (std::cos(angle) + overtone * std::cos(2 * angle));
  }
};

QPointF OnEllipse(const QRectF& box, double radius, double turns) {
  const QPointF unit = Polar(radius, turns);
  return box.center() + QPointF(unit.x() * box.width() / 2, unit.y() * box.height() / 2);
}

void FillRim(QPainter& painter, const QRectF& box, const Rim& rim, const QColor& fill, const QColor& edge) {
  const int count = rim.lobes * kPointsPerWave;
  QPolygonF points;
  for (int i = 0; i < count; ++i) points << OnEllipse(box, rim.At(1.0 * i / count), 1.0 * i / count);
  painter.setPen(QPen(edge, 1.5 * kLineWidth));
  painter.setBrush(fill);
  painter.drawPolygon(points);
}

// Turns the painter so that the box's longer side runs along x from the origin; returns its size.
QSizeF LayLengthwise(QPainter& painter, const QRectF& box) {
  const bool upright = box.height() > box.width();
  painter.translate(upright ? box.topRight() : box.topLeft());
  if (upright) painter.rotate(90);
  return upright ? box.size().transposed() : box.size();
}

// A chain of swelling links, with a slimmer chain that swells where the first is pinched.
void DrawChains(QPainter& painter, QSizeF size, int seed, const QColor& outer_ink, const QColor& inner_ink) {
  Dice dice(seed);
  const int links = std::max(1, qRound(size.width() / size.height() / dice.Between(1.6, 2.4)));
  const int strands = std::clamp(qRound(size.height() * 1.5), 3, 9);
  const auto chain = [&](double girth, double swell) -> Track {
    return [=](double along, double across) {
      const double breadth = girth + swell * std::cos(kTurn * along * links);
      return QPointF(along * size.width(), size.height() * (0.5 + (across - 0.5) * breadth));
    };
  };
  DrawBraid(painter, chain(0.76, -0.18), links * (1 + dice.Below(2)), strands, outer_ink);
  DrawBraid(painter, chain(0.3, 0.2), links * 2, strands / 2 + 1, inner_ink);
}

}  // namespace

void DrawRosette(QPainter& painter, const QRectF& box, const Palette& palette, int seed, double hollow) {
  struct Inks {
    QColor fill;
    QColor line;
  };
  const Inks inks[] = {{Mix(palette.paper, palette.light, 0.6), palette.main},
                       {Mix(palette.main, palette.dark, 0.45), palette.paper},
                       {palette.glow, palette.accent},
                       {palette.light, palette.dark}};
  const PainterScope scope(painter);
  Dice dice(seed);
  const double radius = (box.width() + box.height()) / 4;
  const double core = std::max(hollow, 0.12);
  const int rings = std::clamp(qRound(radius * (1 - core) / 1.7), 2, 4);
  const int lobes = 2 * (4 + dice.Below(4)) + (radius > 12 ? 4 : 0);
  const double step = (1 - core) / (rings + 0.25);

  Rim outer{1 - 0.3 * step, 0.22 * step, lobes, dice.Between(-0.35, 0.1)};
  for (int ring = 0; ring < rings; ++ring) {
    const double depth = ring + 1 == rings ? 0.05 : dice.Between(0.12, 0.24);
    const Rim inner{outer.radius - step, (dice.Chance(0.6) ? depth : -depth) * step, lobes,
                    dice.Between(-0.4, 0.4)};
    const Track track = [&](double along, double across) {
      return OnEllipse(box, std::lerp(inner.At(along), outer.At(along), across), along);
    };
    // About half a millimetre between neighbouring strands, whatever the size.
    const int waves = lobes * (ring == 0 ? 2 : 1);
    const int strands = std::clamp(qRound(kTurn * radius * inner.radius / waves / 0.45), 2, 10);
    FillRim(painter, box, outer, inks[ring].fill, Mix(palette.main, palette.dark, 0.5));
    DrawBraid(painter, track, waves, strands, inks[ring].line);
    outer = inner;
  }
  FillRim(painter, box, outer, Mix(palette.paper, palette.glow, 0.3), palette.dark);
}

void DrawGuillocheBand(QPainter& painter, const QRectF& box, const Palette& palette, int seed) {
  const PainterScope scope(painter);
  DrawChains(painter, LayLengthwise(painter, box), seed, palette.main, palette.accent);
}

void DrawWhiteLineBand(QPainter& painter, const QRectF& box, const Palette& palette, int seed) {
  const PainterScope scope(painter);
  painter.fillRect(box, Mix(palette.main, palette.dark, 0.6));
  DrawChains(painter, LayLengthwise(painter, box), seed, palette.light, palette.glow);
}

}  // namespace valmora::specimens
