// The shapes and colour arithmetic that the painters of demonstrations share.
#pragma once

#include <QColor>

#include "packager/notes/patch.h"

namespace valmora::packager {

inline const Colour kWhite = Colour::all(1);

Colour ToColour(const QColor& colour);
// The spectrum, repeating with period 1.
Colour Rainbow(double phase);

Colours Mix(const Colours& from, const Colours& to, const Mask& share);
Mask Brightness(const Colours& colours);
// Values below `low` become 0 and those above `high` 1.
Mask Ramp(const Mask& values, double low, double high);
// 1 at the distance 0, falling smoothly to about a third at `width`.
double Bell(double distance, double width);

QRectF Grown(const QRectF& box, double margin);
// The box shrunk about its centre to `share` of its size.
QRectF Shrunk(const QRectF& box, double share);
// The box cut down about its centre to at most that size.
QRectF AtMost(const QRectF& box, QSizeF size);
inline bool IsTall(const QRectF& box) { return box.height() > box.width(); }

// As large as fits in the middle of the box, in its own proportions.
QPainterPath Fitted(const QPainterPath& shape, const QRectF& box);
// Filling the box.
QPainterPath Stretched(const QPainterPath& shape, const QRectF& box);
// Turned to run downwards when the box is tall.
QPainterPath Along(const QPainterPath& shape, const QRectF& box);
// Copies of the shape, each fitted to `cell`, every `pitch` along the longer side of `strip`. One of them
// lies `phase` pitches from the middle.
QPainterPath Repeated(const QPainterPath& shape, QSizeF cell, const QRectF& strip, double pitch,
                      double phase = 0);

// Figures at an arbitrary size and place, to be fitted.
QPainterPath ValueFigures(int value);
QPainterPath ValueEmblem(int value);
QPainterPath RubleSigns(int count = 1);
QPainterPath Diamond();
QPainterPath Rings();

}  // namespace valmora::packager
