// Lathe work: rosettes, bands, borders and corners of interlaced lines. The seed picks the pattern.
#pragma once

#include <QPainter>

#include "specimens/ornament/palette.h"

namespace valmora::specimens {

// Rings of lace that fill the ellipse in `box`. The inner `hollow` share of its radius is left as a
// pale field for a numeral or an emblem.
void DrawRosette(QPainter& painter, const QRectF& box, const Palette& palette, int seed, double hollow = 0);

// A braid of coloured lines along the longer side of `box`, with nothing behind it.
void DrawGuillocheBand(QPainter& painter, const QRectF& box, const Palette& palette, int seed);

// A solid bar of dark ink with a braid of white lines cut into it, along the longer side of `box`.
void DrawWhiteLineBand(QPainter& painter, const QRectF& box, const Palette& palette, int seed);

}  // namespace valmora::specimens
