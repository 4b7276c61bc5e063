// Inks, line patterns and foils that change as the note is tilted.
#include <QTransform>

#include "packager/notes/brushes.h"
#include "packager/notes/painters.h"
#include "specimens/motifs/motifs.h"

namespace valmora::packager {
namespace {

constexpr double kPixelsPerMillimetre = 24;

Patch Around(const Subject& subject) {
  return {subject.layout, Grown(subject.box, 0.5), kPixelsPerMillimetre};
}

specimens::Palette PaletteOf(const Subject& subject) {
  return specimens::PaletteOf(subject.Value(), subject.layout.note.year);
}

// A place's position across the box from its upper left to its lower right, 0 to 1.
double Diagonal(const QRectF& box, QPointF at) {
  return ((at.x() - box.left()) + (at.y() - box.top())) / (box.width() + box.height());
}

QRectF LatentField(const Subject& subject) { return Shrunk(subject.box, 0.78); }

QPainterPath AlongBand(const Subject& subject, const QPainterPath& figure) {
  return Fitted(Along(figure, subject.box), LatentField(subject));
}

// A shape in one tone on a ground of another.
Picture Latent(const Subject& subject, const QPainterPath& shape, const QColor& tone, const QColor& ground) {
  const Patch patch = Around(subject);
  const Colours colours =
      Mix(patch.Tint(ToColour(ground)), patch.Tint(ToColour(tone)), patch.Blur(patch.Fill(shape), 0.05));
  return patch.Png(colours, patch.InkOf(subject.element).cover * 0.88);
}

// The element's print with its light parts in another colour.
Picture Dyed(const Subject& subject, const std::function<Colour(QPointF)>& colour_at, double strength) {
  const Patch patch = Around(subject);
  const Colours dye = patch.Tint(colour_at);
  return patch.Png(Mix(dye * 0.55, dye, Ramp(Brightness(patch.Note()), 0.2, 0.8)),
                   patch.InkOf(subject.element).cover * strength);
}

// A highlight that the shader slides over the ink, `travel` of its size each way.
Picture Highlight(const Patch& patch, cv::Size2d travel, const std::function<double(QPointF)>& strength_at) {
  const QRectF& area = patch.Area();
  Picture highlight = patch.Png(patch.Shade([&](QPointF at) {
    const QPointF from_centre = at - area.center();
    return strength_at({from_centre.x() / area.width(), from_centre.y() / area.height()});
  }));
  highlight.position = {};
  highlight.travel = travel;
  return highlight;
}

// The first four slots of an ink with a moving highlight: no patch of bare paper is needed, as the dull
// ink covers the printed one; then the glossy ink and their shape.
Display GlossyInk(const Subject& subject, const Patch& patch) {
  constexpr double kHighlightOutOfSight = -10;
  const Ink ink = patch.InkOf(subject.element, kHighlightOutOfSight);
  // Figures printed in black on the ink do not shine.
  const Mask shining = Ramp(Brightness(ink.colours), 0.08, 0.25) * 0.45;
  const Colours glossy = Mix(ink.colours * 2.3, patch.Tint({0.6f, 1.0f, 1.0f}), shining);
  const Mask inked = Ramp(ink.cover, 0, 0.01);
  return {.pictures = {std::nullopt, patch.Png(ink.colours, inked), patch.Png(glossy, inked),
                       patch.Png(ink.cover)}};
}

Picture HologramImage(const Subject& subject, const QPainterPath& figure, double phase) {
  const Patch patch = Around(subject);
  const Colours spectrum =
      patch.Tint([&](QPointF at) { return Rainbow(phase + 1.5 * Diagonal(subject.box, at)); });
  const Colours foil = spectrum * 0.16 + cv::Scalar(0.16, 0.12, 0.1);
  const Mask shape = patch.Fill(Fitted(figure, Shrunk(subject.box, 0.66)));
  const Mask glowing = cv::max(shape, patch.Blur(shape, 0.45) * 0.6);
  return patch.Png(Mix(foil, spectrum, glowing),
                   Ramp(patch.Depth(patch.InkOf(subject.element).cover), 0.35, 0.45));
}

}  // namespace

Display PaintLatentImage(const Subject& subject) {
  const specimens::Palette palette = PaletteOf(subject);
  const QPainterPath value = ValueFigures(subject.Value());
  // The second image reads upright after a quarter turn to the left, when the grazing view shortens the band.
  const QPainterPath turned =
      Stretched(QTransform().rotate(90).map(Along(value, subject.box)), LatentField(subject));
  return {.pictures = {Latent(subject, AlongBand(subject, value), palette.paper, palette.dark),
                       Latent(subject, turned, palette.dark, palette.paper)},
          .view_angle = IsTall(subject.box) ? std::optional(90.0) : std::nullopt};
}

Display PaintColouredLatentImage(const Subject& subject) {
  const specimens::Palette palette = PaletteOf(subject);
  return {.pictures = {
              Latent(subject, AlongBand(subject, ValueFigures(subject.Value())), palette.glow, palette.dark),
              Latent(subject, AlongBand(subject, RubleSigns(3)), palette.paper, palette.dark),
              Dyed(
                  subject, [&](QPointF) { return ToColour(palette.accent.lighter(130)); }, 0.8),
              Dyed(
                  subject, [&](QPointF) { return ToColour(palette.main.lighter(130)); }, 0.8)}};
}

Display PaintColourShift(const Subject& subject) {
  const Patch patch = Around(subject);
  const Ink tilted = patch.InkOf(subject.element, 1);
  const Mask sheen =
      patch.Shade([&](QPointF at) { return 0.4 * Bell(Diagonal(subject.box, at) - 0.42, 0.13); });
  return {.pictures = {patch.Png(Mix(tilted.colours, patch.Tint({0.7f, 1.0f, 1.0f}), sheen), tilted.cover)}};
}

Display PaintMovingBand(const Subject& subject) {
  const Patch patch = Around(subject);
  Display display = GlossyInk(subject, patch);
  display.pictures.push_back(Highlight(patch, {0, 0.3}, [](QPointF at) { return Bell(at.y(), 0.11); }));
  return display;
}

Display PaintMovingRing(const Subject& subject) {
  const Patch patch = Around(subject);
  const auto radius = [](QPointF at) { return std::hypot(at.x(), at.y()); };
  Display display = GlossyInk(subject, patch);
  display.pictures.push_back(
      Highlight(patch, {0.3, 0.3}, [&](QPointF at) { return Bell(radius(at), 0.24) * 1.2; }));
  display.pictures.push_back(patch.Png(patch.Tint({1.0f, 0.78f, 0.3f}), patch.Fill(patch.Area())));
  display.pictures.push_back(
      Highlight(patch, {-0.12, -0.12}, [&](QPointF at) { return 0.85 * Bell(radius(at) - 0.3, 0.045); }));
  return display;
}

Display PaintRainbowField(const Subject& subject) {
  const auto stripes = [&](double phase) {
    const auto colour_at = [&](QPointF at) {
      return Rainbow(phase + 2.5 * Diagonal(subject.box, at)) * 0.85 + kWhite * 0.15;
    };
    return Dyed(subject, colour_at, 0.85);
  };
  return {.pictures = {stripes(0), stripes(0.5)}};
}

Display PaintTwoImageHologram(const Subject& subject) {
  return {.pictures = {HologramImage(subject, ValueEmblem(subject.Value()), 0),
                       HologramImage(subject, ValueFigures(subject.Value()), 0.5)}};
}

Display PaintFourImageHologram(const Subject& subject) {
  Display display = PaintTwoImageHologram(subject);
  display.pictures.push_back(HologramImage(subject, RubleSigns(), 0.25));
  display.pictures.push_back(HologramImage(subject, Rings(), 0.75));
  return display;
}

}  // namespace valmora::packager
