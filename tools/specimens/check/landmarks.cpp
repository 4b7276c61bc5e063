#include "specimens/check/landmarks.h"

#include <cmath>

#include "specimens/lettering.h"

namespace valmora::specimens {
namespace {

void Spokes(Engraver& engraver, const QPointF& hub, double radius, int count, double turns, double width,
            const QColor& colour) {
  for (int spoke = 0; spoke < count; ++spoke) {
    const QPointF tip = hub + Polar(radius, (spoke + 0.5) * turns / count - 0.25);
    engraver.Stroke(Polyline({hub, tip}), width, colour);
  }
}

void StainedGlass(Engraver& engraver, const QPainterPath& shape, double period) {
  engraver.Harlequin(shape, QColor(78, 58, 78), 70, period);
  engraver.Stroke(shape, 0.3, engraver.inks.dark);
}

// A wall with courses of stone.
void Masonry(Engraver& engraver, const QPainterPath& wall, double outline) {
  const QRectF bounds = wall.boundingRect();
  engraver.Fill(wall, Mix(engraver.inks.light, engraver.inks.paper, 0.35));
  engraver.painter.save();
  engraver.painter.setClipPath(wall, Qt::IntersectClip);
  bool staggered = false;
  for (double y = bounds.top(); y < bounds.bottom(); y += 0.9, staggered = !staggered) {
    engraver.Fill(Box(bounds.left(), y, bounds.right(), y + 0.07), engraver.inks.main);
    for (double x = bounds.left() + (staggered ? 0.9 : 0); x < bounds.right(); x += 1.8) {
      engraver.Fill(Box(x, y, x + 0.07, y + 0.9), engraver.inks.main);
    }
  }
  engraver.painter.restore();
  engraver.Stroke(wall, outline, engraver.inks.dark);
}

void FramedLines(Engraver& engraver, const QPainterPath& shape, const FineLines& lines) {
  engraver.Hatch(shape, lines);
  engraver.Stroke(shape, 0.3, engraver.inks.dark);
}

void FramedShade(Engraver& engraver, const QPainterPath& shape, double period) {
  engraver.Shade(shape, period);
  engraver.Stroke(shape, 0.3, engraver.inks.dark);
}

QPainterPath MicroWord(std::string_view text, double width, double height) {
  return FittedText(text, Face::Sans, {-width / 2, -height / 2, width, height});
}

QPainterPath MicroNumber() { return MicroWord("1000", 1.14, 0.42); }

QPainterPath MicroCrown() {
  QPainterPath crown = Box(-0.52, 0.19, 0.52, 0.32);
  crown.setFillRule(Qt::WindingFill);
  for (const double x : {-0.45, -0.15, 0.15, 0.45}) {
    crown.addPath(Box(x - 0.07, std::abs(x) < 0.3 ? -0.32 : -0.18, x + 0.07, 0.2));
  }
  return crown;
}

void MicroCrownPlate(Engraver& engraver, const MicroField& field) {
  const cv::Rect2d& box = field.box;
  engraver.Panel(RoundedBox(box.x - 0.25, box.y - 0.25, box.br().x + 0.25, box.br().y + 0.25, 0.6),
                 engraver.inks.paper, 0.22);
  engraver.Repeat(MicroCrown(), field);
}

}  // namespace

void PaintHall(Engraver& engraver) {
  const Palette& inks = engraver.inks;
  Masonry(engraver, Box(87.3, 44.8, 102.9, 63.3), 0.35);
  const QPainterPath gable = Polyline({{53.6, 45.6}, {61, 45.6}, {70.5, 38.5}, {80, 45.6}, {87.4, 45.6}});
  QPainterPath front = gable;
  front.connectPath(Polyline({{87.4, 63.3}, {53.6, 63.3}, {53.6, 45.6}}));
  Masonry(engraver, front, 0.35);
  engraver.Stroke(gable, 1.2, inks.dark);
  engraver.Fill(Box(53.2, 62.9, 103.2, 63.8), inks.dark);

  const QPointF hub(70.5, 51);
  engraver.Panel(Doorway(62.4, 42.9, 78.6, 56.9), inks.paper, 0.25);
  engraver.Fill(Doorway(63.2, 43.7, 77.8, 56.1), inks.dark);
  Spokes(engraver, hub, 7.3, 7, 0.5, 0.32, inks.glow);
  engraver.Stroke(Doorway(66.1, 46.6, 74.9, 56.1), 0.32, inks.glow);
  engraver.Fill(Doorway(69, 49.5, 72, 56.1), inks.glow);
  engraver.Fill(Box(63.2, 51, 77.8, 51.35), inks.glow);
  for (const double x : {57.9, 83.1}) {
    StainedGlass(engraver, Disc({x, 51}, 3.35), 1.4);
    for (const double door : {x - 2.5, x + 0.5}) engraver.Fill(Doorway(door, 57.6, door + 2, 63), inks.dark);
  }

  // The grille under the fan window.
  engraver.Fill(Box(67.6, 57.4, 73.4, 62.9), inks.paper);
  engraver.Fill(Polygon({{68.9, 59.35}, {70.5, 58.5}, {72.1, 59.35}}), inks.dark);
  engraver.Hatch(Box(68.75, 59.6, 72.25, 61.25), {.pitch = 0.7});
  engraver.Fill(Box(69.4, 61.6, 71.6, 62.2), inks.dark);

  // The wing.
  FramedShade(engraver, Box(86.9, 48.5, 95, 55.8), 3.5);
  engraver.Fill(Doorway(96.8, 49.4, 100.8, 55), inks.dark);
  engraver.Fill(Box(98.68, 49.4, 98.92, 55), inks.glow);
  engraver.Repeat(MicroNumber(), kLowerMicroNumbers);
  for (const double x : {89.4, 94.1, 98.8}) engraver.Fill(Doorway(x, 59.4, x + 2, 63), inks.dark);
}

void PaintChapel(Engraver& engraver) {
  const Palette& inks = engraver.inks;
  Masonry(engraver, Box(90.6, 31.5, 100.4, 44.5), 0.45);
  engraver.Fill(Polygon({{89, 32}, {93.6, 28.2}, {95.5, 22.5}, {97.4, 28.2}, {102, 32}}), inks.dark);
  engraver.Fill(Doorway(94.8, 27.8, 96.2, 30.8), inks.glow);
  engraver.Fill(Box(92, 33.2, 99, 44.3), inks.paper);
  engraver.Fill(Doorway(93.5, 33.8, 97.5, 42.1), inks.dark);
  engraver.Hatch(Doorway(94.2, 34.6, 96.8, 42.1),
                 {.pitch = 0.115, .direction = Qt::Horizontal, .swell_period = 2.8});
  engraver.Fill(Polygon({{94, 42.6}, {97, 42.6}, {97.9, 43.5}, {93.1, 43.5}}), inks.dark);
}

void PaintMicroNumbers(Engraver& engraver) { engraver.Repeat(MicroNumber(), kUpperMicroNumbers); }

void PaintLinedNumeral(Engraver& engraver) {
  constexpr double kStroke = 1.25;
  const Palette& inks = engraver.inks;
  engraver.Harlequin(RoundedBox(52.4, 45.6, 88.2, 57.9, 1.5), QColor(212, 214, 204), 38, 1.4);
  FramedShade(engraver, RoundedBox(44.9, 43.5, 52.8, 51.7, 0.9), 3.5);

  QPainterPath two(QPointF(58.3, 50));
  two.cubicTo(58.3, 46.5, 63.6, 46.5, 63.6, 49.8);
  two.cubicTo(63.6, 52.4, 58.4, 53, 58.3, 56.15);
  two.lineTo(64.2, 56.15);
  engraver.Stroke(two, kStroke, inks.dark);
  for (const double x : {68.5, 76.1, 83.7}) {
    const QPainterPath zero = RoundedBox(x - 2.8, 47.35, x + 2.8, 56.15, 2.3);
    engraver.Hatch(zero, {.pitch = 0.12, .direction = Qt::Horizontal});
    engraver.Stroke(zero, kStroke, inks.dark);
  }
}

void PaintTablet(Engraver& engraver) {
  FramedLines(engraver, RoundedBox(75.2, 3.7, 83.8, 8.4, 0.6), {.pitch = 0.11, .swell_period = 1.7});
}

void PaintMicroCrowns(Engraver& engraver) { MicroCrownPlate(engraver, kUpperMicroCrowns); }

void PaintMicroCrownStrip(Engraver& engraver) { MicroCrownPlate(engraver, kLowerMicroCrowns); }

void PaintCartouche(Engraver& engraver) {
  const Palette& inks = engraver.inks;
  engraver.Fill(RoundedBox(63.8, 4.6, 90.2, 16.4, 3.4), inks.dark);
  engraver.Stroke(RoundedBox(64.5, 5.1, 89.5, 15.8, 2.9), 0.12, inks.glow);
  engraver.Repeat(MicroWord("KRVX", 1.75, 0.58), kAbbreviations);
  for (const double x : {69.0, 73.0, 77.0, 81.0, 85.0}) {
    engraver.Fill(Polygon({{x - 1.7, 13.8}, {x, 12.5}, {x + 1.7, 13.8}, {x, 15.1}}), inks.glow);
    engraver.Fill(Disc({x, 13.8}, 0.4), inks.accent);
  }
  for (const double x : {65.9, 88.1}) engraver.Fill(Disc({x, 9}, 0.6), inks.glow);
}

void PaintFort(Engraver& engraver) {
  const Palette& inks = engraver.inks;
  engraver.Fill(RoundedBox(82.8, 18.7, 90.9, 28.7, 0.8), WithOpacity(inks.paper, 0.85));
  FramedLines(engraver, Box(87.5, 19.3, 90.3, 24.3),
              {.pitch = 0.11, .direction = Qt::Horizontal, .swell_period = 1.8});
  engraver.Fill(Polygon({{83.2, 22.9}, {84.7, 20.3}, {86.2, 22.9}}), inks.dark);
  engraver.Fill(Box(83.7, 22.8, 85.7, 28), inks.dark);
  engraver.Fill(Box(83.7, 24.3, 90.45, 28), inks.dark);
  engraver.Fill(Doorway(84.4, 23.2, 85, 24.4), inks.paper);
  engraver.Fill(Doorway(85.9, 25.1, 88.1, 28.05), inks.paper);
}

void PaintFlag(Engraver& engraver) {
  const Palette& inks = engraver.inks;
  QPainterPath cloth(QPointF(70.8, 42.4));
  cloth.cubicTo(73.5, 41, 75, 43.6, 78.6, 42.4);
  cloth.connectPath(Polyline({{76.4, 45}, {78.6, 47.2}}));
  cloth.cubicTo(75, 48.4, 73.5, 45.8, 70.8, 47.2);
  cloth.closeSubpath();
  engraver.Fill(RoundedBox(69, 40.8, 89, 51.2, 1.5), WithOpacity(inks.paper, 0.7));
  StainedGlass(engraver, cloth, 1.1);
  engraver.Fill(Box(70.1, 41.6, 70.8, 50), inks.dark);
  engraver.Fill(Box(69.5, 49.7, 88.5, 50.6), inks.dark);

  // A banner on two posts.
  for (const double x : {82.3, 88.1}) engraver.Fill(Box(x, 41.3, x + 0.4, 50), inks.dark);
  FramedLines(engraver, Box(82.5, 41.7, 88.3, 47.5), {.pitch = 0.115, .swell_period = 1});
}

void PaintTile(Engraver& engraver) { FramedShade(engraver, RoundedBox(61.2, 56.6, 67.5, 62.5, 0.6), 2.5); }

}  // namespace valmora::specimens
