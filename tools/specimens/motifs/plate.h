// The engraver's plate. A view is painted on it in tones, back to front; printing turns each tone
// into lines of matching width.
#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "specimens/ornament/dice.h"
#include "specimens/ornament/palette.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {

// The way the lines run.
enum class Cut { Level, Upright, Rising, Falling, Wavy, Rolling };

struct Shade {
  double tone = 0;  // 0 is bare paper, 1 solid ink
  Cut cut = Cut::Level;
  double accent = 0;                // 0 is the palette's main colour, 1 its accent
  std::optional<double> foot_tone;  // the tone at the bottom of the shape, where it differs
};

inline constexpr Shade kBare{0};
inline constexpr Shade kLitWall{0.08, Cut::Upright, 0.6};
inline constexpr Shade kShadedWall{0.5, Cut::Upright};
inline constexpr Shade kSlate{0.62, Cut::Falling};
inline constexpr Shade kTiles{0.55, Cut::Rising, 1};
inline constexpr Shade kDeep{0.9, Cut::Rising};

// Plate units: x is 0 in the middle and y points down. The stage, from -60 to 60 across and 0 to 100
// down, is always visible; the plate reaches beyond it as the box requires. Light falls from the left.
class Plate {
 public:
  // Until it is destroyed, draws with the origin at `origin`, scaled, and turned clockwise.
  // A negative scale mirrors left and right.
  class Placement {
   public:
    Placement(Plate& plate, QPointF origin, double scale = 1, double degrees = 0);

   private:
    PainterScope tones_;
    PainterScope cuts_;
  };

  // Until it is destroyed, draws only inside a shape.
  class Stencil {
   public:
    Stencil(Plate& plate, const QPainterPath& shape);

   private:
    PainterScope tones_;
    PainterScope cuts_;
  };

  // `raster` shows `box` (mm) and is not empty.
  Plate(const Raster& raster, const QRectF& box, int seed);

  double Left() const { return extent_.left(); }
  double Right() const { return extent_.right(); }
  double Top() const { return extent_.top(); }
  double Bottom() const { return extent_.bottom(); }

  double Roll(double low, double high) { return dice_.Between(low, high); }
  int Pick(int count) { return dice_.Below(count); }
  bool Chance(double probability) { return dice_.Chance(probability); }
  QPointF RollPoint(const QRectF& area) {
    return {Roll(area.left(), area.right()), Roll(area.top(), area.bottom())};
  }

  void Fill(const QPainterPath& shape, const Shade& shade);
  // Fills and outlines.
  void Draw(const QPainterPath& shape, const Shade& shade);
  // Fills and outlines as a rounded body, whose lit part has the shade's tone.
  void DrawRound(const QPainterPath& shape, const Shade& shade);
  void Ink(const QPainterPath& shape);
  void Line(const QPainterPath& line, double width = kHairline);
  void Line(QPointF from, QPointF to, double width = kHairline) { Line(Polyline({from, to}), width); }
  void WhiteLine(const QPainterPath& line, double width = kHairline);

  void Print(QPainter& painter, const Palette& palette, double fade);

 private:
  static constexpr double kHairline = 0.3;

  void FillWith(const QPainterPath& shape, const QBrush& tones, Cut cut);
  void Stroke(const QPainterPath& line, double width, const QColor& colour);

  Raster raster_;
  QRectF box_;
  QRectF extent_;
  double pixels_per_unit_ = 1;
  Dice dice_;
  QImage tones_;  // red: tone, green: accent, blue: solid line
  QImage cuts_;   // red: Cut
  QPainter tone_painter_;
  QPainter cut_painter_;
};

}  // namespace valmora::specimens
