/*
 * Repeats one text outline over a box in staggered lines, clipping what sticks out at the sides.
 */
#include "specimens/ornament/microtext.h"

#include "specimens/ornament/raster.h"

namespace valmora::specimens {

void DrawMicrotextFill(QPainter& painter, const QRectF& box, const QPainterPath& phrase, double letter_height,
                       const QColor& ink) {
  constexpr double kLeading = 1.3;
  constexpr double kStagger = 0.37;  // of a phrase, from line to line
  const QRectF bounds = phrase.boundingRect();
  // An advance of 0 would never end the inner loop, and a flat phrase would divide by zero.
  if (bounds.isEmpty() || letter_height <= 0) return;
  const double scale = letter_height / bounds.height();
  const QPainterPath words = QTransform::fromScale(scale, scale).map(phrase.translated(-bounds.topLeft()));
  const double advance = bounds.width() * scale + 0.7 * letter_height;
  // The last line needs no leading below it: 2 mm of 0.25 mm letters give 6.38, which less 0.49
  // rounds to 6 whole lines.
  const int lines = qRound((box.height() / letter_height + kLeading - 1) / kLeading - 0.49);

  const PainterScope scope(painter);
  painter.setClipRect(box, Qt::IntersectClip);
  for (int line = 0; line < lines; ++line) {
    const double y = box.top() + line * kLeading * letter_height;
    for (double x = box.left() - std::fmod(line * kStagger, 1) * advance; x < box.right(); x += advance) {
      painter.fillPath(words.translated(x, y), ink);
    }
  }
}

}  // namespace valmora::specimens
