// Lettering too small to read without a loupe. `phrase` is the outline of the words at any size and
// place; it is scaled to the letter height and repeated.
#pragma once

#include <QPainter>
#include <QPainterPath>

namespace valmora::specimens {

// Staggered lines that fill `box`.
void DrawMicrotextFill(QPainter& painter, const QRectF& box, const QPainterPath& phrase, double letter_height,
                       const QColor& ink);

}  // namespace valmora::specimens
