#include <stdexcept>

#include "specimens/motifs/motifs.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {
namespace {

// Emblems are drawn about 200 units high, since Qt joins shapes as polygons, coarsely at small sizes.
QPainterPath Stroke(const QPainterPath& line, double width) {
  return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap))
      .createStroke(line)
      .simplified();
}

QPainterPath Ring(QPointF centre, double outer_radius, double inner_radius) {
  return Disc(centre, outer_radius) - Disc(centre, inner_radius);
}

QPainterPath EarOfWheat() {
  QPainterPath ear = Box(-3, -55, 3, 100) + Leaf({0, -48}, {0, -104}, 26);
  for (double y = -28; y < 70; y += 30) {
    for (const double side : {-1, 1}) ear += Leaf({0, y}, {46 * side, y - 44}, 26);
  }
  return ear;
}

QPainterPath Anchor() {
  QPainterPath anchor = Ring({0, -80}, 20, 10) + Box(-7, -64, 7, 88) + Box(-38, -48, 38, -35) +
                        Stroke(Curve({{-66, 35}, {-44, 72}, {0, 88}, {44, 72}, {66, 35}}), 15);
  for (const double side : {-1, 1}) anchor += Polygon({{74 * side, 8}, {84 * side, 54}, {44 * side, 42}});
  return anchor;
}

QPainterPath FirTree() {
  return Polygon(
      Mirrored({{0, -100}, {36, -44}, {16, -48}, {56, 12}, {28, 6}, {76, 72}, {10, 62}, {10, 100}}));
}

QPainterPath Key() {
  QPainterPath key = Box(-7, -32, 7, 100) + Box(-18, -14, 18, -4) + Box(0, 48, 42, 62) + Box(0, 76, 42, 90);
  for (const QPointF lobe : {QPointF(0, -78), QPointF(-24, -46), QPointF(24, -46)}) key += Ring(lobe, 25, 13);
  return key;
}

QPainterPath Feather() {
  QPainterPath vane = Leaf({0, 68}, {0, -110}, 76) - Leaf({0, 50}, {0, -80}, 6);
  for (const QPointF notch : {QPointF(-8, 24), QPointF(8, 2), QPointF(-8, -24), QPointF(8, -46)}) {
    vane -= Polygon({notch, notch + QPointF(5 * notch.x(), -26), notch + QPointF(5 * notch.x(), -42)});
  }
  return QTransform().rotate(32).map(vane + Box(-3, 54, 3, 110));
}

QPainterPath ShipsWheel() {
  QPainterPath wheel = Ring({}, 68, 51) + Disc({}, 21);
  for (int spoke = 0; spoke < 8; ++spoke) {
    wheel += QTransform().rotate(45 * spoke).map(Box(-4.5, -80, 4.5, 0) + Oval({0, -86}, 8, 14));
  }
  return wheel - Disc({}, 8);
}

QPainterPath Mountain() {
  return Polygon({{-100, 70}, {-56, -14}, {-40, 8}, {8, -84}, {52, 0}, {64, -12}, {100, 70}}) -
         Polygon({{8, -58}, {32, -12}, {17, -22}, {7, -2}, {-3, -22}, {-16, -12}});
}

QPainterPath Tulip() {
  QPainterPath tulip = Box(-4, -10, 4, 100) + Leaf({0, -4}, {0, -104}, 44);
  for (const double side : {-1, 1}) {
    tulip += Blob(
        {{0, 0}, {34 * side, -14}, {44 * side, -52}, {42 * side, -92}, {42 * side, -92}, {12 * side, -56}});
    tulip += Leaf({0, 98}, {66 * side, 12}, 32);
  }
  return tulip;
}

QPainterPath GuidingStar() {
  return Star({}, 100, 26, 4) + QTransform().rotate(45).map(Star({}, 70, 26, 4)) - Disc({}, 12);
}

}  // namespace

QPainterPath EmblemOf(int value, const QRectF& box) {
  static constexpr std::pair<int, QPainterPath (*)()> kEmblems[] = {
      {5, EarOfWheat},   {10, Anchor},     {50, FirTree}, {100, Key},         {200, Feather},
      {500, ShipsWheel}, {1000, Mountain}, {2000, Tulip}, {5000, GuidingStar}};
  for (const auto& [emblem_value, draw] : kEmblems) {
    if (emblem_value != value) continue;
    const QPainterPath emblem = draw();
    const QRectF bounds = emblem.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    return QTransform::fromScale(scale, scale)
        .map(emblem.translated(-bounds.center()))
        .translated(box.center());
  }
  throw std::invalid_argument("No emblem for the value " + std::to_string(value));
}

}  // namespace valmora::specimens
