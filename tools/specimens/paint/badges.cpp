// The bold signs. Each is drawn in a square from -1 to 1 that is stretched over its box, with strokes
// wide enough to survive a camera frame.
#include <QLinearGradient>
#include <cmath>

#include "specimens/motifs/motifs.h"
#include "specimens/ornament/grounds.h"
#include "specimens/ornament/raster.h"
#include "specimens/ornament/shapes.h"
#include "specimens/paint/canvas.h"

namespace valmora::specimens {
namespace {

class Stencil {
 public:
  Stencil(const Canvas& canvas, const QRectF& box)
      : canvas_(canvas),
        box_(box),
        note_from_square_(box.width() / 2, 0, 0, box.height() / 2, box.center().x(), box.center().y()) {}

  void Fill(const QPainterPath& shape, const QBrush& ink) const {
    canvas_.painter.fillPath(note_from_square_.map(shape), ink);
  }
  void Dark(const QPainterPath& shape) const { Fill(shape, canvas_.palette.dark); }
  void Paper(const QPainterPath& shape) const { Fill(shape, canvas_.palette.paper); }
  void Glow(const QPainterPath& shape) const { Fill(shape, canvas_.palette.glow); }

  // Dark, with fine lines of the main colour.
  void Engraved(const QPainterPath& shape) const {
    Dark(shape);
    DrawHatch(canvas_.painter, note_from_square_.map(shape), canvas_.palette.main, 45, 0.35, 0.35);
  }

  // The same with a paper rim that lifts it off the ground.
  void Body(const QPainterPath& shape) const {
    const QPen rim(canvas_.palette.paper, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    canvas_.painter.strokePath(note_from_square_.map(shape), rim);
    Engraved(shape);
  }

  // The value's emblem, undistorted; `size` is a share of the box's shorter side.
  void Emblem(QPointF centre, double size) const {
    const double half = size * std::min(box_.width(), box_.height()) / 2;
    const QPointF middle = note_from_square_.map(centre);
    canvas_.painter.fillPath(EmblemOf(canvas_.layout.note.value, Grown({middle, middle}, half)),
                             canvas_.palette.dark);
  }

  int Year() const { return canvas_.layout.note.year; }
  const QRectF& Bounds() const { return box_; }

 private:
  const Canvas& canvas_;
  QRectF box_;
  QTransform note_from_square_;
};

QPainterPath Circle(double radius) { return Disc({0, 0}, radius); }
QPainterPath Diamond(double radius) {
  return Polygon({{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}});
}

QPainterPath Escutcheon() {
  QPainterPath shape({-1, -1});
  shape.lineTo(1, -1);
  shape.lineTo(1, 0.35);
  shape.quadTo(1, 0.85, 0, 1);
  shape.quadTo(-1, 0.85, -1, 0.35);
  shape.closeSubpath();
  return shape;
}

// The year mark: one shield for every modification, whose dark field holds paper slots that lean one way for
// each year: upright in 1997, lying in 2004, slanted in 2010. Every part of the field shows which way they
// lean, so a thing over some of it leaves the year in the rest; and no finger, pen or coin draws a row of
// slots that lean the other way.
void Shield(const Stencil& stencil) {
  const QTransform inward(0.8, 0, 0, 0.8, 0, -0.04);
  stencil.Body(Escutcheon());
  const QPainterPath field = inward.map(Escutcheon());
  stencil.Dark(field);
  const double turn = stencil.Year() == 1997 ? 0 : stencil.Year() == 2004 ? 90 : 45;
  QPainterPath openings;
  for (const double across : {-0.9, -0.54, -0.18, 0.18, 0.54, 0.9}) {
    openings.addPath(QTransform().rotate(turn).map(Box(across - 0.09, -1.5, across + 0.09, 1.5)));
  }
  // A dark margin inside the field keeps the slots off the rim.
  stencil.Paper(openings.intersected(inward.map(field)));
}

void Wings(const Stencil& stencil) {
  for (const double side : {-1.0, 1.0}) {
    for (int feather = 0; feather < 4; ++feather) {
      const double top = -1 + 0.48 * feather;
      const double reach = side * (1 - 0.16 * feather);
      stencil.Body(
          Polygon({{0, top + 0.5}, {reach, top}, {reach * 0.93, top + 0.3}, {0, std::min(top + 0.85, 1.0)}}));
    }
  }
  stencil.Body(Polygon({{0, -1}, {0.28, 0}, {0, 1}, {-0.28, 0}}));
  stencil.Glow(Polygon({{0, -0.65}, {0.18, 0}, {0, 0.65}, {-0.18, 0}}));
}

void Seal(const Stencil& stencil) {
  stencil.Body(Star({0, 0}, 1, 0.88, 20));
  stencil.Paper(Circle(0.72));
  stencil.Emblem({0, 0}, 0.56);
}

// A crowned shield between two branches; it bears a star over three peaks.
void Arms(const Stencil& stencil) {
  const QPainterPath shield = QTransform(0.58, 0, 0, 0.66, 0, 0.24).map(Escutcheon());
  stencil.Engraved(shield);
  stencil.Paper(Star({0, -0.1}, 0.24, 0.1, 5));
  stencil.Paper(Polygon(Mirrored({{0, 0.18}, {0.15, 0.42}, {0.27, 0.3}, {0.44, 0.58}})));
  stencil.Dark(Polygon(Mirrored({{0, -1}, {0.16, -0.72}, {0.48, -0.92}, {0.38, -0.5}})));
  for (const double side : {-1.0, 1.0}) {
    for (int leaf = 0; leaf < 5; ++leaf) {
      const double turns = side * (0.44 - 0.062 * leaf);
      stencil.Dark(Leaf(Polar(0.8 + 0.03 * (4 - leaf), turns), Polar(1, turns - side * 0.07), 0.2));
    }
  }
}

// Dark, holding a row of paper beads that a finger or a pen stroke across the field cannot draw.
void Bar(const Stencil& stencil) {
  stencil.Dark(Polygon({{-1, -1}, {0.8, -1}, {1, 0}, {0.8, 1}, {-1, 1}, {-0.84, 0}}));
  for (const double x : {-0.66, -0.33, 0.0, 0.33, 0.66}) stencil.Paper(Oval({x, 0}, 0.09, 0.42));
}

// A banner between two rules in the sky beside the spire. The first issue's holds upright stripes, the later
// one's fine lying lines, so that every column across it is alike. A thing over either hides what it holds,
// and draws neither.
void Banner(const Stencil& stencil) {
  for (const double y : {-1.0, 0.93}) stencil.Dark(Box(-1, y, 1, y + 0.07));
  if (stencil.Year() == 1997) {
    for (int stripe = 0; stripe < 6; ++stripe) {
      const double x = -0.88 + 0.352 * stripe;
      stencil.Dark(Box(x - 0.075, -0.86, x + 0.075, 0.86));
    }
    return;
  }
  // Fine enough that a column across a few of them, on a note held askew, sees as much ink as the next.
  for (int line = 0; line < 10; ++line) {
    const double y = -0.8 + 0.16 * line;
    stencil.Dark(Box(-0.92, y, 0.92, y + 0.07));
  }
}

void Beads(const Stencil& stencil) {
  for (const double y : {-0.8, -0.4, 0.0, 0.4, 0.8}) stencil.Dark(Oval({0, y}, 0.85, 0.17));
}

void Rhomb(const Stencil& stencil) {
  stencil.Dark(Diamond(1));
  stencil.Glow(Diamond(0.3));
}

void Chevrons(const Stencil& stencil) {
  for (const double top : {-1.0, -0.52, -0.04, 0.44}) {
    stencil.Dark(Polygon(Mirrored({{0, top}, {1, top + 0.3}, {1, top + 0.56}, {0, top + 0.26}})));
  }
}

void Chain(const Stencil& stencil) {
  for (const double y : {-0.64, 0.0, 0.64}) stencil.Dark(Oval({0, y}, 1, 0.36));
  for (const double y : {-0.64, 0.0, 0.64}) stencil.Glow(Oval({0, y}, 0.6, 0.21));
}

void Medallion(const Stencil& stencil) {
  stencil.Dark(Circle(1));
  stencil.Paper(Circle(0.84));
}

void Bullseye(const Stencil& stencil) {
  stencil.Dark(Circle(1));
  stencil.Paper(Circle(0.68));
  stencil.Dark(Circle(0.34));
}

void Spokes(const Stencil& stencil) {
  for (const double degrees : {0, 45, 90, 135}) {
    stencil.Dark(QTransform().rotate(degrees).map(Box(-1, -0.12, 1, 0.12)));
  }
}

// Two bold bars crossed inside the medallion, upright in 1997 and turned a half right angle in 2004. Their
// arms stay apart when the mark is a few pixels across, and a thing over the cross hides which way it stands
// but draws no cross of its own.
void Cross(const Stencil& stencil) {
  const double turn = stencil.Year() == 1997 ? 0 : 45;
  for (const double degrees : {turn, turn + 90}) {
    stencil.Dark(QTransform().rotate(degrees).map(Box(-1, -0.17, 1, 0.17)));
  }
}

// A harbour clock tower with a light panel for its dial.
void Pillar(const Stencil& stencil) {
  stencil.Body(Polygon(Mirrored({{0, -1.0},
                                 {0.95, -0.88},
                                 {0.95, -0.84},
                                 {0.82, -0.82},
                                 {0.82, 0.02},
                                 {0.95, 0.06},
                                 {0.95, 0.12},
                                 {0.6, 0.2},
                                 {0.7, 0.82},
                                 {1, 0.86},
                                 {1, 1}})));
  stencil.Paper(Box(-0.7, -0.85, 0.7, -0.03));
  for (const double x : {-0.7, -0.42, -0.14, 0.14, 0.42, 0.7})
    stencil.Glow(Box(x - 0.07, 0.05, x + 0.07, 0.11));
  for (const double y : {0.24, 0.32, 0.9}) stencil.Paper(Box(-0.55, y, 0.55, y + 0.025));
  stencil.Glow(Arch({0, 0.84}, 0.56, 0.42));
  for (const double x : {-0.14, 0.0, 0.14}) stencil.Dark(Box(x - 0.02, 0.42, x + 0.02, 0.85));
}

// A gate tower whose spire stands left of the middle, with a light panel for its sign. Its dark body holds
// paper slots, upright in 1997 and lying in 2004: every part of it shows its year, so a thing over some of it
// leaves the year in the rest, and a finger or a pen along it draws no row of slots that lie the other way.
void Tower(const Stencil& stencil) {
  const QPainterPath body = Polygon({{-0.4, -1},
                                     {0, -0.46},
                                     {0, -0.4},
                                     {0.9, -0.4},
                                     {0.9, -0.3},
                                     {0.75, -0.24},
                                     {0.75, 0.6},
                                     {1, 0.7},
                                     {1, 1},
                                     {-1, 1},
                                     {-1, 0.7},
                                     {-0.75, 0.6},
                                     {-0.75, -0.24},
                                     {-0.9, -0.3},
                                     {-0.9, -0.4},
                                     {-0.8, -0.46}});
  stencil.Body(body);
  stencil.Dark(body);
  // The square runs 10 mm to a unit across and 20 mm down: slots 1 mm wide, 3 mm apart.
  QPainterPath openings;
  if (stencil.Year() == 1997) {
    for (double x = -0.9; x < 1; x += 0.3) openings.addPath(Box(x - 0.05, -1.5, x + 0.05, 1.5));
  } else {
    for (double y = -0.95; y < 1; y += 0.15) openings.addPath(Box(-1.5, y - 0.025, 1.5, y + 0.025));
  }
  // A dark margin keeps the slots off the rim, the panel and the door.
  QPainterPathStroker margin;
  margin.setWidth(0.2);
  const QPainterPath panel = Box(-0.56, -0.23, 0.56, 0.33);
  const QPainterPath door = Arch({0, 0.94}, 0.5, 0.3);
  QPainterPath kept_dark = margin.createStroke(body);
  kept_dark.addPath(Box(-0.66, -0.28, 0.66, 0.38));
  kept_dark.addPath(margin.createStroke(door));
  stencil.Paper(openings.intersected(body).subtracted(kept_dark.simplified()));
  stencil.Paper(panel);
  stencil.Glow(door);
  stencil.Glow(Arch({-0.4, -0.52}, 0.2, 0.16));
}

// An astronomer who holds up a star, on a plinth.
void Monument(const Stencil& stencil) {
  stencil.Body(Blob({{-0.3, -0.68},
                     {-0.8, -0.6},
                     {-0.98, -0.3},
                     {-0.72, -0.24},
                     {-0.72, -0.24},
                     {-0.82, 0.36},
                     {-0.82, 0.36},
                     {0.5, 0.36},
                     {0.5, 0.36},
                     {0.26, -0.2},
                     {0.28, -0.48},
                     {0.28, -0.48},
                     {0.82, -0.62},
                     {0.8, -0.82},
                     {0.8, -0.82},
                     {0.54, -0.82},
                     {0.54, -0.82},
                     {0.5, -0.68},
                     {0.1, -0.66}}));
  stencil.Engraved(Oval({-0.26, -0.79}, 0.31, 0.125));
  stencil.Dark(QTransform(1, 0, 0, 0.34, 0.64, -0.89).map(Star({0, 0}, 0.38, 0.17, 5)));
  stencil.Paper(Leaf({-0.6, -0.55}, {0.15, -0.2}, 0.05));
  stencil.Paper(Leaf({-0.4, -0.2}, {-0.5, 0.3}, 0.1));
  stencil.Paper(Leaf({-0.05, -0.12}, {0.12, 0.3}, 0.1));
  stencil.Body(Polygon(Mirrored({{0.95, 0.39}, {0.95, 0.47}, {0.75, 0.5}, {0.75, 0.88}, {1, 0.91}, {1, 1}})));
  stencil.Glow(Box(-0.52, 0.57, 0.52, 0.82));
  stencil.Emblem({0, 0.695}, 0.42);
}

// A capped strip of neutral grey. Its tone changes by the same factor with every millimetre, so the
// ratio of two patches does not depend on where exactly they fall, nor on the colour channel. The ramp is
// short and lies between the two patches that the rules read, a little above the middle, so that they fall
// on the darkest and lightest greys at most sizes of the note: a thing over one of them must then be nearly
// as light as the paper or as dark as the ink to tell the other year.
void Gauge(const Stencil& stencil, bool dark_above) {
  constexpr double kDarkest = 45;
  constexpr double kLightest = 225;
  constexpr double kRampAbove = 0.5;  // mm above the middle
  constexpr double kHalfRamp = 2;     // mm
  constexpr int kSteps = 10;
  const double middle = stencil.Bounds().center().y() - kRampAbove;
  const double towards_light = dark_above ? kHalfRamp : -kHalfRamp;
  QLinearGradient ramp(0, middle - towards_light, 0, middle + towards_light);
  for (int step = 0; step <= kSteps; ++step) {
    const double share = 1.0 * step / kSteps;
    const int grey = qRound(kDarkest * std::pow(kLightest / kDarkest, share));
    ramp.setColorAt(share, QColor(grey, grey, grey));
  }
  stencil.Dark(Polygon(Mirrored({{0, -1}, {1, -0.76}, {1, 0.76}, {0, 1}})));
  stencil.Paper(Box(-0.84, -0.66, 0.84, 0.66));
  stencil.Fill(Box(-0.84, -0.58, 0.84, 0.58), ramp);
}

}  // namespace

void PaintBadge(const Canvas& canvas, Badge badge, const QRectF& box) {
  const Stencil stencil(canvas, box);
  switch (badge) {
    // clang-format off
    case Badge::None: return;
    case Badge::Shield: return Shield(stencil);
    case Badge::Wings: return Wings(stencil);
    case Badge::Seal: return Seal(stencil);
    case Badge::Arms: return Arms(stencil);
    case Badge::Bar: return Bar(stencil);
    case Badge::Banner: return Banner(stencil);
    case Badge::Beads: return Beads(stencil);
    case Badge::Rhomb: return Rhomb(stencil);
    case Badge::Chevrons: return Chevrons(stencil);
    case Badge::Chain: return Chain(stencil);
    case Badge::Medallion: return Medallion(stencil);
    case Badge::Bullseye: return Bullseye(stencil);
    case Badge::Spokes: return Spokes(stencil);
    case Badge::Cross: return Cross(stencil);
    case Badge::Pillar: return Pillar(stencil);
    case Badge::Tower: return Tower(stencil);
    case Badge::Monument: return Monument(stencil);
    case Badge::DarkAbove: return Gauge(stencil, true);
    case Badge::DarkBelow: return Gauge(stencil, false);
      // clang-format on
  }
}

}  // namespace valmora::specimens
