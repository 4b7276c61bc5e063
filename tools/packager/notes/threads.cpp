// Windowed threads whose figures move with the tilt.
#include <cmath>

#include "packager/notes/brushes.h"
#include "packager/notes/painters.h"
#include "specimens/motifs/motifs.h"

namespace valmora::packager {
namespace {

// Box measures are in millimetres here; multiplied by this they become picture pixels.
constexpr double kPixelsPerMillimetre = 24;
constexpr double kTravelAlong = 2.6;  // millimetres
// A one-axis thread keeps moving past the full tilt, so its rows reach well beyond the windows.
constexpr double kOverhang = 3 * kTravelAlong;
constexpr double kZoom = 1.5;

const Colour kGold(0.55f, 0.9f, 1.0f);
const Colour kIce(1.0f, 0.9f, 0.6f);

// Paints the layers of one thread. The members are initialised in declaration order, and windows_
// is computed from strip_, so strip_ has to stay declared before it. The subject is held by
// reference and must outlive the painter.
class ThreadPainter {
 public:
  explicit ThreadPainter(const Subject& subject)
      : subject_(subject),
        strip_(subject.layout, subject.box, kPixelsPerMillimetre),
        width_(std::min(subject.box.width(), subject.box.height())),
        windows_(Ramp(strip_.InkOf(subject.element).cover, 0.6, 0.9)) {}

  // Dark foil, a little lighter along its middle.
  Picture Foil() const {
    const Colour dark = ToColour(specimens::PaletteOf(subject_.Value(), subject_.layout.note.year).dark);
    // The grey added to the dark colour starts at 0.1. The bell's argument is zero at 0.12 widths
    // to the negative side of the centre line.
    const Colours foil = strip_.Tint([&](QPointF at) {
      return dark * 0.55 + Colour::all(0.1 + 0.24 * Bell(Place(at).x() / width_ + 0.12, 0.3));
    });
    return strip_.Png(foil, windows_);
  }

  Picture Windows() const { return strip_.Png(windows_); }

  Picture Values() const { return Moving(Row(ValueFigures(subject_.Value()), 0.8, 0, Flat(kGold))); }
  Picture Diamonds() const { return Moving(Row(Diamond(), 0.42, 0.5, Flat(kIce * 0.8))); }
  Picture Rubles() const { return Moving(Row(RubleSigns(), 0.32, 0.5, Flat(kGold * 0.85))); }
  Picture Emblems() const { return Moving(Row(ValueEmblem(subject_.Value()), 0.64, 0, Flat(kIce))); }
  // Does not go through Moving, so unlike Emblems this row is given no travel.
  Picture RainbowEmblems() const { return Row(ValueEmblem(subject_.Value()), 0.8, 0, Spectrum()); }
  Picture Gloss() const { return strip_.Png(strip_.Tint(Spectrum()), windows_); }

 private:
  using Colouring = std::function<Colour(QPointF)>;

  // Across and along the thread, from its middle.
  QPointF Place(QPointF at) const {
    // For a wide box the axes are swapped, so x is across the thread and y along it either way: a
    // point 5 right of and 1 below the centre becomes (1, 5).
    const QPointF offset = at - subject_.box.center();
    return IsTall(subject_.box) ? offset : offset.transposed();
  }

  // The colour is captured by value, so the function still has it when the argument is gone.
  static Colouring Flat(const Colour& colour) {
    return [colour](QPointF) { return colour; };
  }

  // The argument of Rainbow grows by 1 for every 14 mm along the thread.
  Colouring Spectrum() const {
    return [this](QPointF at) { return Rainbow(Place(at).y() / 14); };
  }

  // The figure repeated along the thread, at `size` of its width.
  Picture Row(const QPainterPath& figure, double size, double phase, const Colouring& colouring) const {
    // Only the long direction grows, by 7.8 mm at either end.
    const QPointF overhang = IsTall(subject_.box) ? QPointF(0, kOverhang) : QPointF(kOverhang, 0);
    const QRectF area(subject_.box.topLeft() - overhang, subject_.box.bottomRight() + overhang);
    const Patch patch(subject_.layout, area, kPixelsPerMillimetre);
    // A pitch of whole pixels makes the copies identical, which keeps the file small.
    const double pitch = std::round(width_ * 1.15 * kPixelsPerMillimetre) / kPixelsPerMillimetre;
    // For a 3 mm wide thread the pitch is 3.45 mm, or 82.8 pixels, rounded to 83. The largest cell
    // used, 0.8 of the width, is 2.4 mm, which leaves a gap between the copies.
    const QSizeF cell(size * width_, size * width_);
    // windows_ is not applied here, because the row slides while the windows stay put as a picture
    // of their own.
    return patch.Png(patch.Tint(colouring), patch.Fill(Repeated(figure, cell, area, pitch, phase)));
  }

  Picture Moving(Picture row) const {
    const double across = 0.13 * width_;
    // A 3 mm wide thread travels 2.6 mm along and 0.39 mm across; which of the two is horizontal
    // depends on the box.
    const cv::Size2d travel =
        IsTall(subject_.box) ? cv::Size2d(across, kTravelAlong) : cv::Size2d(kTravelAlong, across);
    row.travel = travel * UnitsPerMillimetre(subject_.layout);
    return row;
  }

  const Subject& subject_;
  Patch strip_;
  double width_;
  Mask windows_;
};

}  // namespace

Display PaintThread(const Subject& subject) {
  const ThreadPainter thread(subject);
  return {.pictures = {thread.Foil(), thread.Windows(), thread.Values(), thread.Diamonds()}, .zoom = kZoom};
}

Display PaintThreadWithImage(const Subject& subject) {
  // The four pictures of the plain thread keep their places, and the rainbow emblems come fifth.
  Display display = PaintThread(subject);
  display.pictures.push_back(ThreadPainter(subject).RainbowEmblems());
  return display;
}

Display PaintLayeredThread(const Subject& subject) {
  const ThreadPainter thread(subject);
  return {.pictures = {thread.Foil(), thread.Windows(), thread.Values(), thread.Diamonds(), thread.Emblems(),
                       thread.Rubles(), thread.Gloss()},
          .zoom = kZoom};
}

}  // namespace valmora::packager
