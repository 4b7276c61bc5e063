// The strokes from which the check print is made: solid shapes, fine lines and micro-elements.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "specimens/check/windows.h"
#include "specimens/ornament/palette.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {

// Lines that cover half of the paper. At a pitch of about 0.3 mm a phone camera still resolves them,
// while a copier turns them into a tint or into its own raster. The fine print of the checked fields lies
// at 0.11 to 0.12 mm, which a check photo of about 30 pixels a millimetre resolves in three to four pixels:
// a print of 400 dots an inch carries no period under 0.127 mm, and one needs 420 to 460 to carry these.
// Lengths are in millimetres.
struct FineLines {
  double pitch = 0.3;
  Qt::Orientation direction = Qt::Vertical;
  // The lines swell and thin from top to bottom with this wavelength: a coarse signature, for the
  // lowest scales of the wave-atom transform.
  double swell_period = 0;
};

class Engraver {
 public:
  // Without `secured`, shades, fine lines and micro-elements become a plain tint and the emblem has no band.
  Engraver(QPainter& target, const Palette& palette, bool secured, double tilt);

  void Fill(const QPainterPath& shape, const QBrush& brush);
  void Stroke(const QPainterPath& path, double width, const QColor& colour);
  // Fills the shape and outlines it in the dark ink.
  void Panel(const QPainterPath& shape, const QBrush& brush, double outline);
  void Hatch(const QPainterPath& shape, const FineLines& lines);
  // A smooth tint that darkens and lightens from top to bottom with this wavelength. A copier can only print
  // it as dots, which the contour pattern counts.
  void Shade(const QPainterPath& shape, double period);
  // Diamonds of four colours around `mean`, whose red and blue differ from it by up to `depth`. In the plane
  // that the detectors search they form stripes one way; turned grey by a copier, stripes the other way.
  void Harlequin(const QPainterPath& shape, const QColor& mean, double depth, double period);
  // Prints `element`, which is drawn around (0, 0), at every place of the field, on bare paper.
  void Repeat(const QPainterPath& element, const MicroField& field);

  QPainter& painter;
  const Palette inks;
  const bool secured;
  const double tilt;
};

QPainterPath RoundedBox(double left, double top, double right, double bottom, double corner_radius);
// Straight sides under a half circle.
QPainterPath Doorway(double left, double top, double right, double bottom);

}  // namespace valmora::specimens
