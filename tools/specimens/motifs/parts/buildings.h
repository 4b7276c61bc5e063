// Masonry, roofs and ironwork. A building stands on its `foot`, the middle of its base.
#pragma once

#include "specimens/motifs/parts/landscape.h"

namespace valmora::specimens {

// A wall of uneven stones.
void Masonry(Plate& plate, const QPainterPath& wall);
// Round-headed windows, spread evenly over the area.
void Windows(Plate& plate, const QRectF& area, int columns, int rows);
// A stone front with windows, a cornice and a shaded right edge.
void Hall(Plate& plate, QPointF foot, double width, double height, int columns, int rows);
void Battlements(Plate& plate, QPointF foot, double width);
void Gateway(Plate& plate, QPointF foot, double width, double height);
// A tapering round tower.
void Tower(Plate& plate, QPointF foot, double width, double top_width, double height);

void Roof(Plate& plate, QPointF foot, double width, double height, const Shade& shade = kSlate);
// A pointed roof with a pennant.
void Spire(Plate& plate, QPointF foot, double width, double height);
void Dome(Plate& plate, QPointF foot, double radius, const Shade& shade);
void Pennant(Plate& plate, QPointF foot, double height);
void Clock(Plate& plate, QPointF centre, double radius);

// A timbered house, seen from a corner.
void Cottage(Plate& plate, QPointF foot, double scale);
// Cottages along a skyline, none nearer to the middle than `clearing`.
void Village(Plate& plate, const Skyline& skyline, double scale, double clearing = 0);
// A row of gabled houses, no two alike, none nearer to the middle than `clearing`.
void Street(Plate& plate, double level, double height, double clearing = 0);
void StreetLamp(Plate& plate, QPointF foot, double height);

// A lattice girder.
void Truss(Plate& plate, QPointF from, QPointF to, double width, double end_width);
void Railing(Plate& plate, double left, double right, double level, double height = 2.5);
void Wheel(Plate& plate, QPointF centre, double radius, int spokes);
// A stone bridge across the whole plate, with an arch in the middle.
void Arcade(Plate& plate, double deck, double foot, double span);

}  // namespace valmora::specimens
