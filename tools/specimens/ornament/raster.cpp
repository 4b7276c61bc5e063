/*
 * Saves painter state and works out which whole device pixels show a box, keeping that area both
 * in millimetres and as a pixel count.
 */
#include "specimens/ornament/raster.h"

namespace valmora::specimens {

PainterScope::PainterScope(QPainter& painter) : painter_(painter) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

Raster::Raster(const QPainter& painter, const QRectF& box) {
  const QTransform device_from_note = painter.combinedTransform();
  const QRect device(0, 0, painter.device()->width(), painter.device()->height());
  const QRect pixels = device_from_note.mapRect(box).toRect() & device;
  // Off the device the members keep their defaults, so IsEmpty is true and Paint does nothing.
  if (pixels.isEmpty()) return;
  area_ = device_from_note.inverted().mapRect(QRectF(pixels));
  // The scale is measured along the note's own axes, so width and height stay right when the
  // painter is turned by 90 degrees.
  size_ = QSize(qRound(area_.width() * std::hypot(device_from_note.m11(), device_from_note.m12())),
                qRound(area_.height() * std::hypot(device_from_note.m21(), device_from_note.m22())));
}

QTransform Raster::PixelFromNote() const {
  return QTransform::fromScale(size_.width() / area_.width(), size_.height() / area_.height())
      .translate(-area_.left(), -area_.top());
}

QImage Raster::BlankImage() const {
  QImage image(size_, QImage::Format_RGB32);
  // A new QImage starts with uninitialised pixels.
  image.fill(Qt::black);
  return image;
}

}  // namespace valmora::specimens
