// What the painters of a side's elements share. The painter's unit is the millimetre, and boxes are
// given as the note is read.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "specimens/layout.h"
#include "specimens/ornament/palette.h"

namespace valmora::specimens {

struct Canvas {
  QPainter& painter;
  const Layout& layout;
  Palette palette;
  int seed = 0;
  double tilt = 0;

  QRectF AsRead(const cv::Rect2d& box) const {
    if (!layout.upright) return {box.x, box.y, box.width, box.height};
    return {layout.size.height - box.y - box.height, box.x, box.height, box.width};
  }
};

inline QRectF Grown(const QRectF& box, double amount) {
  return box.adjusted(-amount, -amount, amount, amount);
}

void PaintPanels(const Canvas& canvas);
void PaintBadge(const Canvas& canvas, Badge badge, const QRectF& box);
void PaintSecurityFeature(const Canvas& canvas, Feature feature, const QRectF& box);

// The outline of a polymer note's clear window.
QPainterPath WindowOutline(const QRectF& box);

}  // namespace valmora::specimens
