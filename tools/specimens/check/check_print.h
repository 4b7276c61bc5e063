// What the security-feature check reads on the fronts of the 1000, 2000 and 5000 notes: its landmarks,
// the fields of fine print, the micro-elements and the emblem with its moving band.
#pragma once

#include <QPainter>
#include <vector>

#include "specimens/layout.h"
#include "specimens/ornament/palette.h"

namespace valmora::specimens {

// The `Figure::CheckPrint` elements of a side, in painting order; none for most sides. An older
// modification has the same landmarks, but no fine print, micro-elements or band.
std::vector<Element> CheckPrintElements(const NoteSide& note);

// Paints one of those elements with a painter whose unit is the millimetre. `tilt` as in RenderOptions.
void PaintCheckPrint(QPainter& painter, const NoteSide& note, const Element& element, const Palette& palette,
                     double tilt);

}  // namespace valmora::specimens
