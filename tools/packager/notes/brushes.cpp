/*
 * Provides the pixel arithmetic and path geometry used in painting demonstrations. The colour
 * helpers work on channels and shares from 0 to 1 and return new matrices. The shape helpers
 * measure a path by its bounding rectangle and map that onto a box, so a path may be built at
 * whatever size is handy: Repeated() places its copies with Fitted(), which in turn rests on
 * AtMost() and Stretched().
 */
#include "packager/notes/brushes.h"

#include <QTransform>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "specimens/lettering.h"
#include "specimens/motifs/motifs.h"

namespace valmora::packager {

// In OpenCV's order: blue, green, red.
Colour ToColour(const QColor& colour) { return {colour.blueF(), colour.greenF(), colour.redF()}; }

Colour Rainbow(double phase) {
  const auto channel = [&](double peak) {
    // The three peaks lie a third of a period apart. At phase 0 red reaches 1.12 and is capped at
    // 1, while green and blue are 0.62 - 0.25 = 0.37. No channel falls below 0.12.
    return static_cast<float>(std::min(1.0, 0.62 + 0.5 * std::cos(2 * CV_PI * (phase - peak))));
  };
  return {channel(2 / 3.0), channel(1 / 3.0), channel(0)};
}

Colours Mix(const Colours& from, const Colours& to, const Mask& share) {
  Colours mixed;
  cv::blendLinear(from, to, Mask(1 - share), share, mixed);
  return mixed;
}

Mask Brightness(const Colours& colours) {
  Mask grey;
  cv::cvtColor(colours, grey, cv::COLOR_BGR2GRAY);
  return grey;
}

Mask Ramp(const Mask& values, double low, double high) {
  // `low` and `high` must differ. From 2 to 4, a value of 3 gives 0.5, and 5 gives 1.5, which is
  // cut to 1.
  const cv::Mat ramp = (values - low) / (high - low);
  return Mask(cv::min(cv::max(ramp, 0.0), 1.0));
}

double Bell(double distance, double width) { return std::exp(-std::pow(distance / width, 2)); }

QRectF Grown(const QRectF& box, double margin) { return box.adjusted(-margin, -margin, margin, margin); }

QRectF Shrunk(const QRectF& box, double share) { return AtMost(box, box.size() * share); }

QRectF AtMost(const QRectF& box, QSizeF size) {
  QRectF part({}, size.boundedTo(box.size()));
  part.moveCenter(box.center());
  return part;
}

QPainterPath Fitted(const QPainterPath& shape, const QRectF& box) {
  // A shape of 2 by 1 in a box of 10 by 10 becomes 10 by 5, centred.
  return Stretched(shape, AtMost(box, shape.boundingRect().size().scaled(box.size(), Qt::KeepAspectRatio)));
}

QPainterPath Stretched(const QPainterPath& shape, const QRectF& box) {
  const QRectF bounds = shape.boundingRect();
  // The last call applies first: the shape's corner moves to the origin, is scaled there and then
  // moves to the box. The shape needs a width and a height, as both are divisors.
  return QTransform()
      .translate(box.left(), box.top())
      .scale(box.width() / bounds.width(), box.height() / bounds.height())
      .translate(-bounds.left(), -bounds.top())
      .map(shape);
}

QPainterPath Along(const QPainterPath& shape, const QRectF& box) {
  return IsTall(box) ? QTransform().rotate(90).map(shape) : shape;
}

QPainterPath Repeated(const QPainterPath& shape, QSizeF cell, const QRectF& strip, double pitch,
                      double phase) {
  const QPointF step = IsTall(strip) ? QPointF(0, pitch) : QPointF(pitch, 0);
  // The extra copy at each end keeps the strip covered when `phase` shifts the row. A strip of 10
  // with a pitch of 4 gives 3 each way, so 7 copies, some reaching past the ends.
  const int each_way = cvCeil(std::max(strip.width(), strip.height()) / 2 / pitch) + 1;
  QRectF place({}, cell);
  QPainterPath row;
  // A new path fills by the odd-even rule, which could open or close holes in a shape that uses
  // the other.
  row.setFillRule(shape.fillRule());
  for (int i = -each_way; i <= each_way; ++i) {
    place.moveCenter(strip.center() + step * (i + phase));
    row.addPath(Fitted(shape, place));
  }
  return row;
}

QPainterPath ValueFigures(int value) {
  return specimens::TextOutline(std::to_string(value), specimens::Face::SansHeavy, 0.04);
}

QPainterPath ValueEmblem(int value) { return specimens::EmblemOf(value, {0, 0, 20, 20}); }

QPainterPath RubleSigns(int count) {
  std::string signs;
  for (int i = 0; i < count; ++i) signs += "₽";
  return specimens::TextOutline(signs, specimens::Face::SansHeavy, 0.3);
}

QPainterPath Diamond() {
  QPainterPath diamond;
  // The first point is repeated because addPolygon() leaves the outline open.
  diamond.addPolygon(QPolygonF({{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}));
  return diamond;
}

QPainterPath Rings() {
  QPainterPath rings;
  // Under the default odd-even rule the nested circles fill alternate bands: the middle and the
  // outermost are solid, and the band from 5 to 6 is empty.
  for (int radius = 1; radius <= 7; ++radius) rings.addEllipse(QPointF(), radius, radius);
  return rings;
}

}  // namespace valmora::packager
