// What lies under a note's design: the paper, rainbow tints and fields of fine lines.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "specimens/ornament/palette.h"

namespace valmora::specimens {

// Opaque paper with coloured fibres.
void DrawPaper(QPainter& painter, const QRectF& box, const Palette& palette, int seed);

// A pale wash whose colours run into each other from left to right, under a net of wavy lines.
void DrawIrisGround(QPainter& painter, const QRectF& box, const Palette& palette, int seed);

// Straight lines, `pitch` apart, that cover `tone` (0 to 1) of the shape.
void DrawHatch(QPainter& painter, const QPainterPath& shape, const QColor& ink, double degrees, double pitch,
               double tone);

// Level lines that bend where they cross `relief`, so that the shape seems embossed.
void DrawReliefGround(QPainter& painter, const QRectF& box, const QPainterPath& relief, const QColor& ink,
                      double pitch = 0.4);

}  // namespace valmora::specimens
