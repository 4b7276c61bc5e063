// Short ways to write an outline.
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <numbers>

namespace valmora::specimens {

inline constexpr double kTurn = 2 * std::numbers::pi;

// The point `radius` away from the origin, `turns` clockwise from straight up.
QPointF Polar(double radius, double turns);

QPointF Along(QPointF from, QPointF to, double share);

QPainterPath Box(double left, double top, double right, double bottom);
QPainterPath Disc(QPointF centre, double radius);
QPainterPath Oval(QPointF centre, double half_width, double half_height);
QPainterPath Polyline(const QList<QPointF>& points);
QPainterPath Polygon(const QList<QPointF>& points);

// A smooth line through the points, open or closed. A point given twice makes a corner.
QPainterPath Curve(const QList<QPointF>& points);
QPainterPath Blob(const QList<QPointF>& points);

// A round-headed opening that stands on `foot`.
QPainterPath Arch(QPointF foot, double width, double height);

// A shape pointed at both ends.
QPainterPath Leaf(QPointF from, QPointF to, double width);

QPainterPath Star(QPointF centre, double outer_radius, double inner_radius, int points);

// The points, followed by their mirror images about x = 0 in reverse order.
QList<QPointF> Mirrored(QList<QPointF> half);

}  // namespace valmora::specimens
