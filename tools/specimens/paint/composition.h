// Paints a whole side, or single elements, from its layout.
#pragma once

#include <QPainter>
#include <functional>

#include "specimens/layout.h"

namespace valmora::specimens {

// The painter's unit is the millimetre of note coordinates.
void PaintSide(QPainter& painter, const Layout& layout, double tilt);

// The chosen elements alone, without paper or ground.
void PaintElements(QPainter& painter, const Layout& layout, double tilt,
                   const std::function<bool(const Element&)>& chosen);

}  // namespace valmora::specimens
