#include "specimens/check/engraver.h"

#include <QLinearGradient>
#include <cmath>
#include <opencv2/core.hpp>

#include "specimens/lettering.h"

namespace valmora::specimens {
namespace {

constexpr double kSwell = 0.17;        // Of the pitch, either way.
constexpr double kOutlineStep = 0.08;  // Millimetres between the points of a swelling line.

// Fine print needs all the contrast that the paper allows.
QColor FineInk(const Palette& inks) { return Mix(inks.dark, Qt::black, 0.55); }

double LineWidthAt(const FineLines& lines, double y) {
  const double swell = lines.swell_period > 0 ? std::sin(kTurn * y / lines.swell_period) : 0;
  return lines.pitch * (0.5 + kSwell * swell);
}

void AddVerticalLine(QPainterPath& path, const FineLines& lines, double x, const QRectF& field) {
  QPolygonF outline;
  const int steps = static_cast<int>(std::ceil(field.height() / kOutlineStep));
  for (int step = 0; step <= steps; ++step) {
    const double y = field.top() + field.height() * step / steps;
    const double half_width = LineWidthAt(lines, y) / 2;
    outline.prepend({x - half_width, y});
    outline.append({x + half_width, y});
  }
  path.addPolygon(outline);
  path.closeSubpath();
}

QPainterPath LinesIn(const QRectF& field, const FineLines& lines) {
  QPainterPath path;
  if (lines.direction == Qt::Horizontal) {
    for (double y = field.top() + lines.pitch / 2; y < field.bottom(); y += lines.pitch) {
      const double width = LineWidthAt(lines, y);
      path.addRect(field.left(), y - width / 2, field.width(), width);
    }
    return path;
  }
  for (double x = field.left() + lines.pitch / 2; x < field.right(); x += lines.pitch) {
    AddVerticalLine(path, lines, x, field);
  }
  return path;
}

}  // namespace

Engraver::Engraver(QPainter& target, const Palette& palette, bool is_secured, double note_tilt)
    : painter(target), inks(palette), secured(is_secured), tilt(note_tilt) {
  painter.setRenderHint(QPainter::Antialiasing);
}

void Engraver::Fill(const QPainterPath& shape, const QBrush& brush) { painter.fillPath(shape, brush); }

void Engraver::Stroke(const QPainterPath& path, double width, const QColor& colour) {
  // A pen narrower than a pixel would be drawn as an uneven hairline; an outline keeps its true weight.
  QPainterPathStroker stroker(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  stroker.setCurveThreshold(0.002);
  Fill(stroker.createStroke(path), colour);
}

void Engraver::Panel(const QPainterPath& shape, const QBrush& brush, double outline) {
  Fill(shape, brush);
  Stroke(shape, outline, inks.dark);
}

void Engraver::Hatch(const QPainterPath& shape, const FineLines& lines) {
  const QColor ink = FineInk(inks);
  if (!secured) {
    Fill(shape, Mix(inks.paper, ink, 0.5));
    return;
  }
  Fill(shape, inks.paper);
  painter.save();
  painter.setClipPath(shape, Qt::IntersectClip);
  Fill(LinesIn(shape.boundingRect(), lines), ink);
  painter.restore();
}

void Engraver::Shade(const QPainterPath& shape, double period) {
  constexpr int kStops = 16;
  QLinearGradient tint(0, 0, 0, period);
  tint.setSpread(QGradient::RepeatSpread);
  for (int stop = 0; stop <= kStops; ++stop) {
    const double wave = secured ? std::sin(kTurn * stop / kStops) : 0;
    tint.setColorAt(1.0 * stop / kStops, Mix(inks.light, inks.dark, 0.36 + 0.2 * wave));
  }
  Fill(shape, tint);
}

void Engraver::Harlequin(const QPainterPath& shape, const QColor& mean, double depth, double period) {
  // Steps of red, green and blue. The first leaves the luminance unchanged; the second does so when red and
  // blue are exchanged, as they are for the detectors.
  const cv::Vec3d unseen_in_grey = cv::Vec3d(60, -21, -50) * (depth / 110);
  const cv::Vec3d unseen_by_detectors = cv::Vec3d(50, 21, -60) * (depth / 110);
  const QRectF bounds = shape.boundingRect();
  const double side = period / 2;
  const int reach = static_cast<int>((bounds.width() + bounds.height()) / period) + 1;

  Fill(shape, mean);
  painter.save();
  painter.setClipPath(shape, Qt::IntersectClip);
  painter.translate(bounds.center());
  painter.rotate(45);
  for (int row = -reach; row < reach; ++row) {
    for (int column = -reach; column < reach; ++column) {
      const cv::Vec3i step =
          unseen_in_grey * (row % 2 ? 1 : -1) + unseen_by_detectors * (column % 2 ? 1 : -1);
      painter.fillRect(QRectF(column * side, row * side, side, side),
                       QColor(mean.red() + step[0], mean.green() + step[1], mean.blue() + step[2]));
    }
  }
  painter.restore();
}

void Engraver::Repeat(const QPainterPath& element, const MicroField& field) {
  painter.fillRect(ToQt(field.box), secured ? inks.paper : Mix(inks.paper, FineInk(inks), 0.2));
  if (!secured) return;
  for (const cv::Point2d& place : field.Places()) Fill(element.translated(place.x, place.y), FineInk(inks));
}

QPainterPath RoundedBox(double left, double top, double right, double bottom, double corner_radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), corner_radius, corner_radius);
  return path;
}

QPainterPath Doorway(double left, double top, double right, double bottom) {
  QPainterPath path(QPointF(right, bottom));
  path.arcTo(left, top, right - left, right - left, 0, 180);
  path.lineTo(left, bottom);
  path.closeSubpath();
  return path;
}

}  // namespace valmora::specimens
