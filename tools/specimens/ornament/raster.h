// Line work computed pixel by pixel, which is far quicker than stroking thousands of lines and
// melts into an even tone, without moire, where the picture is too small to show them.
#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace valmora::specimens {

// Saves a painter's state, turns smoothing on, and restores the state at the end of the scope.
class PainterScope {
 public:
  explicit PainterScope(QPainter& painter);
  PainterScope(const PainterScope&) = delete;
  PainterScope& operator=(const PainterScope&) = delete;
  ~PainterScope() { painter_.restore(); }

 private:
  QPainter& painter_;
};

// A colour and its opacity, 0 to 1 each.
struct Tint {
  float red = 0;
  float green = 0;
  float blue = 0;
  float opacity = 0;

  static Tint Of(const QColor& colour) {
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
  }
  Tint Towards(const Tint& other, float share) const {
    return {red + (other.red - red) * share, green + (other.green - green) * share,
            blue + (other.blue - blue) * share, opacity + (other.opacity - opacity) * share};
  }
  Tint Faded(float share) const { return {red, green, blue, opacity * share}; }
  QRgb Premultiplied() const {
    const auto level = [this](float value) { return static_cast<int>(value * opacity * 255 + 0.5f); };
    return qRgba(level(red), level(green), level(blue), level(1));
  }
};

// The pixels of a painter's device that show a box.
class Raster {
 public:
  Raster(const QPainter& painter, const QRectF& box);

  bool IsEmpty() const { return size_.isEmpty(); }
  float PixelSize() const { return static_cast<float>(area_.width() / size_.width()); }  // mm
  QTransform PixelFromNote() const;
  QImage BlankImage() const;

  // Paints the Tint that `shader(pixel, x, y)` gives for each pixel, row by row; its centre is at (x, y) mm.
  template <typename Shader>
  void Paint(QPainter& painter, Shader shader) const {
    if (IsEmpty()) return;
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    const auto left = static_cast<float>(area_.left());
    const float step = PixelSize();
    for (int row = 0; row < size_.height(); ++row) {
      auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
      const auto y = static_cast<float>(area_.top() + (row + 0.5) * area_.height() / size_.height());
      for (int column = 0; column < size_.width(); ++column) {
        pixels[column] = shader(QPoint(column, row), left + (column + 0.5f) * step, y).Premultiplied();
      }
    }
    const PainterScope scope(painter);
    painter.drawImage(area_, image);
  }

 private:
  QRectF area_;  // mm, on whole pixels
  QSize size_;
};

// The pixel at `point` of a 32-bit image.
inline QRgb PixelAt(const QImage& image, QPoint point) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(point.y()))[point.x()];
}

inline float Fraction(float value) {
  const float rest = value - static_cast<float>(static_cast<int>(value));
  return rest < 0 ? rest + 1 : rest;
}

// A quick likeness of the sine, with a period of 1.
inline float Wave(float turns) {
  const float phase = 1 - 2 * Fraction(turns);
  return 4 * phase * (1 - std::abs(phase));
}

// Rises smoothly from 0 to 1 as `value` does.
inline float Ease(float value) {
  const float share = std::clamp(value, 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

// How much of a pixel is inked by lines centred on the whole values of `phase`. The lines' `width`
// and the `pixel` are in units of their pitch.
[[gnu::always_inline]] inline float LineCover(float phase, float width, float pixel) {
  const float distance = 0.5f - std::abs(Fraction(phase) - 0.5f);
  const auto overlap = [&](float centre) {
    return std::max(0.0f, std::min(centre + width / 2, pixel / 2) - std::max(centre - width / 2, -pixel / 2));
  };
  const float sharp = (overlap(distance) + overlap(1 - distance)) / pixel;
  return sharp + (width - sharp) * std::clamp((pixel - 0.3f) * 4, 0.0f, 1.0f);
}

// 0 on the edge of `box`, rising to 1 at `fade` inside it, with rounded corners.
inline float Vignette(const QRectF& box, float fade, float x, float y) {
  if (fade <= 0) return 1;
  const auto across = static_cast<float>(std::min(x - box.left(), box.right() - x));
  const auto down = static_cast<float>(std::min(y - box.top(), box.bottom() - y));
  return Ease(across / fade) * Ease(down / fade);
}

}  // namespace valmora::specimens
