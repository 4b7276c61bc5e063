// The fine pictures under the magnifier, and the raised ink that a finger feels.
#include "packager/notes/brushes.h"
#include "packager/notes/painters.h"

namespace valmora::packager {
namespace {

// Sizes in units that the screens fix.
constexpr double kLensRadius = 160;
constexpr double kLensInset = 25;  // from the frame to the nearest place of the lens's centre
constexpr double kReliefSize = 355;

// The lens wanders over at most `reach` of the element; the close-up holds all that it can see from there.
Display Magnified(const Subject& subject, QSizeF reach, double magnification, double pixels_per_millimetre) {
  const double units = UnitsPerMillimetre(subject.layout);
  const cv::Size2d size = ShownSize(subject.layout);
  const QRectF note(0, 0, size.width, size.height);
  if (IsTall(subject.box)) reach.transpose();
  const QRectF path = AtMost(Shrunk(subject.box, 0.7), reach);
  const QRectF seen = Grown(path, kLensRadius / magnification / units);
  const Patch patch(subject.layout, seen & note, pixels_per_millimetre);
  return {.pictures = {patch.Jpeg(patch.Note())},
          .frame = Grown(path, kLensInset / units),
          .zoom = 1,
          .magnification = magnification};
}

}  // namespace

Display PaintMicroPrint(const Subject& subject) { return Magnified(subject, {11, 2.5}, 4, 56); }

Display PaintLinework(const Subject& subject) { return Magnified(subject, {10, 6}, 3, 36); }

Display PaintRelief(const Subject& subject) {
  const double side = kReliefSize / UnitsPerMillimetre(subject.layout);
  QRectF area(0, 0, side, side);
  area.moveCenter(subject.box.center());

  // The ink under a low light from the upper left, with the shadow that it casts.
  const Patch patch(subject.layout, area, 20);
  const Ink ink = patch.InkOf(subject.element);
  const Mask height = patch.Blur(ink.cover, 0.09);
  const Mask slope = patch.Shift(height, {-0.07, -0.07}) - patch.Shift(height, {0.07, 0.07});
  const Colours black = patch.Tint(Colour::all(0));
  const Colours shaded = Mix(ink.colours, black, Ramp(-slope, 0, 1.1));
  const Colours lit = Mix(shaded, patch.Tint(kWhite), Ramp(slope, 0, 0.85));
  const Mask shadow = patch.Blur(patch.Shift(ink.cover, {0.22, 0.26}), 0.13) * 0.55;
  Picture relief = patch.Png(Mix(black, lit, ink.cover), ink.cover + shadow.mul(1 - ink.cover));
  const cv::Size2d note = ShownSize(subject.layout);
  relief.pivot = {area.center().x() / note.width, 1 - area.center().y() / note.height};

  // A fingertip bridges the gaps between strokes.
  const Patch coarse(subject.layout, area, 6);
  const Mask felt = Ramp(coarse.Blur(coarse.InkOf(subject.element).cover, 0.5), 0.05, 0.1);
  // The flat print around the relief pales.
  return {.pictures = {relief, coarse.GreyPng(felt), coarse.Png(coarse.Opacity() * 0.55)}, .zoom = 1};
}

}  // namespace valmora::packager
