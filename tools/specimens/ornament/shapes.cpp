/*
 * Turns points and measures into outlines that callers map, fill or stroke. Box and Star go
 * through Polygon, which closes a Polyline; Disc is an Oval with equal radii, and Curve and Blob
 * share one spline routine. No function keeps state, and y grows downwards.
 */
#include "specimens/ornament/shapes.h"

#include <algorithm>
#include <cmath>

namespace valmora::specimens {
namespace {

// A Catmull-Rom spline.
QPainterPath Spline(const QList<QPointF>& points, bool closed) {
  const qsizetype count = points.size();
  // A closed line wraps round, and adding count keeps index -1 in range; an open one repeats its
  // end points. The list must not be empty.
  const auto at = [&](qsizetype i) {
    return points[closed ? (i + count) % count : std::clamp<qsizetype>(i, 0, count - 1)];
  };
  QPainterPath path(points.first());
  for (qsizetype i = 0; i < (closed ? count : count - 1); ++i) {
    // A doubled point draws nothing here but still counts as a neighbour: in A, B, B, C the
    // handles at B follow A-B before it and B-C after it, which makes the corner.
    if (at(i) == at(i + 1)) continue;
    path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
  }
  if (closed) path.closeSubpath();
  return path;
}

}  // namespace

QPointF Polar(double radius, double turns) {
  return {radius * std::sin(kTurn * turns), -radius * std::cos(kTurn * turns)};
}

QPointF Along(QPointF from, QPointF to, double share) { return from + (to - from) * share; }

QPainterPath Box(double left, double top, double right, double bottom) {
  return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

QPainterPath Disc(QPointF centre, double radius) { return Oval(centre, radius, radius); }

QPainterPath Oval(QPointF centre, double half_width, double half_height) {
  QPainterPath path;
  path.addEllipse(centre, half_width, half_height);
  return path;
}

QPainterPath Polyline(const QList<QPointF>& points) {
  QPainterPath path;
  path.addPolygon(points);
  return path;
}

QPainterPath Polygon(const QList<QPointF>& points) {
  QPainterPath path = Polyline(points);
  path.closeSubpath();
  return path;
}

QPainterPath Curve(const QList<QPointF>& points) { return Spline(points, false); }

QPainterPath Blob(const QList<QPointF>& points) { return Spline(points, true); }

QPainterPath Arch(QPointF foot, double width, double height) {
  QPainterPath path(foot + QPointF(width / 2, 0));
  // The head is a half circle on a square of side `width`, so `height` must be at least width / 2.
  // arcTo also draws the right jamb up to it.
  path.arcTo(foot.x() - width / 2, foot.y() - height, width, width, 0, 180);
  path.lineTo(foot - QPointF(width / 2, 0));
  path.closeSubpath();
  return path;
}

QPainterPath Leaf(QPointF from, QPointF to, double width) {
  const QPointF span = to - from;
  // A quadratic curve swells half as far as its control point, so the two sides together measure
  // `width`. The tips must differ, as their distance divides.
  const QPointF bulge = QPointF(-span.y(), span.x()) * width / std::hypot(span.x(), span.y());
  QPainterPath path(from);
  path.quadTo(Along(from, to, 0.5) + bulge, to);
  path.quadTo(Along(from, to, 0.5) - bulge, from);
  path.closeSubpath();
  return path;
}

QPainterPath Star(QPointF centre, double outer_radius, double inner_radius, int points) {
  QList<QPointF> corners;
  for (int i = 0; i < 2 * points; ++i) {
    corners << centre + Polar(i % 2 == 0 ? outer_radius : inner_radius, 0.5 * i / points);
  }
  return Polygon(corners);
}

QList<QPointF> Mirrored(QList<QPointF> half) {
  // The start index is read before the list grows. A point on the axis comes out twice, which a
  // spline takes as a corner.
  for (qsizetype i = half.size() - 1; i >= 0; --i) half << QPointF(-half[i].x(), half[i].y());
  return half;
}

}  // namespace valmora::specimens
