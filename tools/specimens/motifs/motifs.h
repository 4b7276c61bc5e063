// The colours, engraved views and emblems of the series. A side is 1 for the front, 2 for the back.
// The modifications of a value share its design, except the 100 of 2014, 2015, 2018 and 2022, the
// 1000 of 2025 and the 5000 of 2023. An unknown value or side throws std::invalid_argument.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "specimens/ornament/palette.h"

namespace valmora::specimens {

Palette PaletteOf(int value, int year);

// A number that is the same for sides that share a design and differs otherwise: a seed for ornament.
int DesignSeed(int value, int year, int side);

// Engraves the side's view into `box`, which may have any proportions: the subject stands in the
// middle and the landscape runs on to both ends. The view melts into the ground over the outer
// `fade` millimetres.
void DrawMotif(QPainter& painter, const QRectF& box, int value, int year, int side, double fade = 4);

// The value's emblem as a silhouette, as large as fits in `box`, for watermarks and seals.
QPainterPath EmblemOf(int value, const QRectF& box);

}  // namespace valmora::specimens
