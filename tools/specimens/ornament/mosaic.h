// Folk-weave patterns that never repeat. They are full of corners, and each seed gives its own, so
// they are what lets a camera know a side from any part of it.
#pragma once

#include <QPainter>

#include "specimens/ornament/palette.h"

namespace valmora::specimens {

// One row of bold square tiles along the longer side of `box`, which is best 3 to 6 mm thick.
void DrawFrieze(QPainter& painter, const QRectF& box, const Palette& palette, int seed);

// A translucent field of tiles, about `cell` millimetres each, light enough to print over.
// `strength` (0 to 1) is the opacity of its ink.
void DrawMosaicGround(QPainter& painter, const QRectF& box, const Palette& palette, int seed,
                      double strength = 0.45, double cell = 4);

}  // namespace valmora::specimens
