/*
 * Keeps a view as two images of equal size, one with tone, accent and solid ink in its colour
 * channels and one with the direction of the cut, and turns them into engraved lines in Print.
 * Both painters must have the same transform and clip, because Print reads the two images at the
 * same pixel. Fills write to both images; ink and lines change only the tones. All drawing has to
 * come before Print, which computes each pixel from what the images then hold.
 */
#include "specimens/motifs/plate.h"

#include <QLinearGradient>

namespace valmora::specimens {
namespace {

constexpr QSizeF kStage(120, 100);
constexpr float kPitch = 0.36f;  // mm
// Full blue makes Print use the dark colour whatever the tone. Fills and white lines have no blue,
// so they cover ink drawn earlier.
constexpr QColor kSolidInk(230, 0, 255);

// Tones may come in out of range and are clamped, but the accent is not and must lie from 0 to 1.
QColor Encoded(double tone, double accent) {
  return {qRound(255 * std::clamp(tone, 0.0, 1.0)), qRound(255 * accent), 0};
}

// The distance across the lines of a cut, in millimetres.
float Across(Cut cut, float x, float y) {
  switch (cut) {
    case Cut::Upright:
      return x;
    case Cut::Rising:
      return 0.64f * x + 0.77f * y;
    case Cut::Falling:
      return 0.77f * y - 0.64f * x;
    case Cut::Wavy:
      return y + 0.13f * Wave(x / 3.1f + y / 2.3f);
    case Cut::Rolling:
      return y + 1.1f * Wave(x / 29 + y / 41);
    case Cut::Level:
      break;
  }
  return y;
}

}  // namespace

Plate::Placement::Placement(Plate& plate, QPointF origin, double scale, double degrees)
    : tones_(plate.tone_painter_), cuts_(plate.cut_painter_) {
  for (QPainter* painter : {&plate.tone_painter_, &plate.cut_painter_}) {
    painter->translate(origin);
    // Only x takes the sign, so a negative scale mirrors without turning the picture upside down.
    painter->scale(scale, std::abs(scale));
    painter->rotate(degrees);
  }
}

Plate::Stencil::Stencil(Plate& plate, const QPainterPath& shape)
    : tones_(plate.tone_painter_), cuts_(plate.cut_painter_) {
  // Intersecting lets a stencil inside another only narrow the area, never widen it.
  plate.tone_painter_.setClipPath(shape, Qt::IntersectClip);
  plate.cut_painter_.setClipPath(shape, Qt::IntersectClip);
}

Plate::Plate(const Raster& raster, const QRectF& box, int seed)
    : raster_(raster),
      box_(box),
      dice_(seed),
      tones_(raster.BlankImage()),
      cuts_(raster.BlankImage()),
      tone_painter_(&tones_),
      cut_painter_(&cuts_) {
  constexpr double kSkyShare = 0.75;  // of the height that a tall box has to spare
  // Millimetres per plate unit, from the tighter side, so that the whole stage fits. A box of 60
  // by 100 gives 0.5; of the 50 mm to spare, 37.5 go above the stage, and the extent runs from -75
  // to 125 down.
  const double unit = std::min(box.width() / kStage.width(), box.height() / kStage.height());
  const double stage_top = box.top() + kSkyShare * (box.height() - unit * kStage.height());
  const QTransform note_from_plate = QTransform::fromTranslate(box.center().x(), stage_top).scale(unit, unit);
  pixels_per_unit_ = unit / raster.PixelSize();
  extent_ = note_from_plate.inverted().mapRect(box);
  // Qt applies the left factor first: plate units to millimetres, then to pixels.
  tone_painter_.setTransform(note_from_plate * raster.PixelFromNote());
  cut_painter_.setTransform(tone_painter_.transform());
  tone_painter_.setRenderHint(QPainter::Antialiasing);
}

void Plate::FillWith(const QPainterPath& shape, const QBrush& tones, Cut cut) {
  tone_painter_.fillPath(shape, tones);
  // A smoothed edge between Upright (1) and Falling (3) could yield 2 and be read as Rising.
  cut_painter_.setRenderHint(QPainter::Antialiasing, false);  // cuts do not blend
  cut_painter_.fillPath(shape, QColor(static_cast<int>(cut), 0, 0));
}

void Plate::Fill(const QPainterPath& shape, const Shade& shade) {
  if (!shade.foot_tone) {
    FillWith(shape, Encoded(shade.tone, shade.accent), shade.cut);
    return;
  }
  const QRectF bounds = shape.boundingRect();
  QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
  gradient.setStops({{0, Encoded(shade.tone, shade.accent)}, {1, Encoded(*shade.foot_tone, shade.accent)}});
  FillWith(shape, gradient, shade.cut);
}

void Plate::Draw(const QPainterPath& shape, const Shade& shade) {
  Fill(shape, shade);
  Line(shape);
}

void Plate::DrawRound(const QPainterPath& shape, const Shade& shade) {
  // Moves the tone by a share of its distance to solid ink; a negative share lightens it. For a
  // tone of 0.2 the stops are 0.32, 0.136, 0.296, 0.68 and 0.56, so the darkest part lies just
  // inside the right edge. The foot tone is not used here.
  const auto darker = [&](double share) { return Encoded(std::lerp(shade.tone, 1, share), shade.accent); };
  const QRectF bounds = shape.boundingRect();
  QLinearGradient gradient(bounds.topLeft(), bounds.topRight());
  gradient.setStops({{0, darker(0.15)},
                     {0.25, darker(-0.08)},
                     {0.55, darker(0.12)},
                     {0.88, darker(0.6)},
                     {1, darker(0.45)}});
  FillWith(shape, gradient, shade.cut);
  Line(shape);
}

void Plate::Ink(const QPainterPath& shape) { tone_painter_.fillPath(shape, kSolidInk); }

void Plate::Line(const QPainterPath& line, double width) { Stroke(line, width, kSolidInk); }

void Plate::WhiteLine(const QPainterPath& line, double width) { Stroke(line, width, Encoded(0, 0)); }

void Plate::Stroke(const QPainterPath& line, double width, const QColor& colour) {
  // The same burin outlines a large thing and a small one: hairlines do not grow with the placement.
  const double scale = std::sqrt(std::abs(tone_painter_.transform().determinant())) / pixels_per_unit_;
  if (width <= kHairline && scale > 1) width /= scale;
  tone_painter_.strokePath(line, QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
}

void Plate::Print(QPainter& painter, const Palette& palette, double fade) {
  const Tint paper = Tint::Of(palette.paper);
  const Tint dark = Tint::Of(palette.dark);
  const Tint main = Tint::Of(palette.main);
  const Tint light = Tint::Of(palette.light);
  const Tint accent = Tint::Of(palette.accent);
  const Tint glow = Tint::Of(palette.glow);
  const float pixel_size = raster_.PixelSize() / kPitch;

  raster_.Paint(painter, [&](QPoint pixel, float x, float y) {
    const QRgb engraved = PixelAt(tones_, pixel);
    const auto cut = static_cast<Cut>(qRed(PixelAt(cuts_, pixel)));
    const float presence = Vignette(box_, static_cast<float>(fade), x, y);
    const float tone = qRed(engraved) / 255.0f;
    const float accent_share = qGreen(engraved) / 255.0f;

    // Shadows are cross-hatched rather than cut ever wider.
    float cover = LineCover(Across(cut, x, y) / kPitch, std::min(tone, 0.62f), pixel_size);
    if (tone > 0.62f) {
      // Swapping the coordinates turns the second set of lines by a quarter. It starts from
      // nothing at 0.62, so there is no jump, and fills only what the first set left open: a tone
      // of 0.81 adds a set at half strength.
      cover += (1 - cover) * LineCover(Across(cut, y, -x) / kPitch, (tone - 0.62f) / 0.38f, pixel_size);
    }
    // The wash reaches its full colour at a tone of about 0.35; from there on only the lines and
    // their ink get darker.
    const Tint wash = paper.Towards(light.Towards(glow, accent_share), std::min(1.0f, 0.1f + 2.6f * tone));
    const Tint ink =
        main.Towards(accent, accent_share).Towards(dark, (0.22f + 0.78f * tone) * (1 - 0.5f * accent_share));
    // Solid ink goes over the engraving, and fading comes last so that it takes in both.
    return wash.Towards(ink, cover).Towards(dark, qBlue(engraved) / 255.0f).Faded(presence);
  });
}

}  // namespace valmora::specimens
