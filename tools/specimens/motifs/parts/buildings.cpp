/*
 * Puts buildings, bridges and ironwork together from simple shapes on a Plate. Most functions move
 * the origin to the foot with a Placement; y grows downwards, so heights above the foot are
 * negative. Parts are laid from back to front, and the order of calls decides what hides what. The
 * larger buildings reuse the smaller helpers, such as Windows, Masonry and Arch, and take their
 * variety from the plate's Roll, Pick and Chance.
 */
#include "specimens/motifs/parts/buildings.h"

namespace valmora::specimens {
namespace {

// Sets stones in courses 1.9 high, so a wall 40 high gets 22. Rows start up to 3 units left of the
// wall to keep the joints from lining up, and the stencil cuts off what sticks out. A stone is at
// most 3.6 wide but the next starts 3.5 to 9 further on, which leaves plain stretches between
// them.
void Stones(Plate& plate, const QPainterPath& wall) {
  constexpr double kCourse = 1.9;
  const Plate::Stencil stencil(plate, wall);
  const QRectF bounds = wall.boundingRect();
  for (double y = bounds.top(); y < bounds.bottom(); y += kCourse) {
    for (double x = bounds.left() - plate.Roll(0, 3); x < bounds.right(); x += plate.Roll(3.5, 9)) {
      const double right = x + plate.Roll(2, 3.6);
      if (plate.Chance(0.35)) plate.Fill(Box(x, y, right, y + kCourse), {plate.Roll(0.15, 0.36)});
      plate.Line(Polyline({{x, y + kCourse}, {right, y + kCourse}, {right, y}}), 0.15);
    }
  }
}

// The right half of one of four kinds of gable, from the eaves up.
QList<QPointF> Gable(int kind, double half, double rise) {
  // Points run from the eaves to the top, in shares of the half width and the rise. The negative
  // scale below turns them upwards: with a half width of 4 and a rise of 6, {0.72, 0.25} becomes
  // (2.88, -1.5). `kind` is used as an index unchecked and must be 0 to 3.
  const QList<QPointF> kinds[] = {
      {{1, 0}, {0, 1}},
      {{1, 0}, {1, 0.25}, {0.72, 0.25}, {0.72, 0.5}, {0.46, 0.5}, {0.46, 0.75}, {0.2, 0.75}, {0.2, 1}},
      {{1, 0}, {0.68, 0.14}, {0.5, 0.38}, {0.45, 0.7}, {0.56, 0.7}, {0.3, 0.92}, {0, 1}},
      {{1.08, 0}, {0.6, 0.7}}};
  return QTransform::fromScale(half, -rise).map(QPolygonF(kinds[kind]));
}

void TownHouse(Plate& plate, QPointF foot, double width, double height) {
  const Plate::Placement placement(plate, foot);
  const double half = width / 2;
  const double rise = width * plate.Roll(0.6, 0.9);
  // Leaves room for the gable within `height`, but keeps the wall at least 5 high, so a very low
  // house grows taller than asked. With width 10, height 20 and rise 7 the eaves lie at -13.
  const double eaves = std::min(-5.0, rise - height);
  const Shade wall{plate.Chance(0.55) ? plate.Roll(0, 0.1) : plate.Roll(0.22, 0.42), Cut::Upright,
                   1.0 * plate.Pick(2)};
  const int kind = plate.Pick(4);
  // These two kinds are covered like a roof; the stepped and the curved one carry the wall's own
  // shade up to the top.
  const bool roofed = kind == 0 || kind == 3;
  // Drawn before the gable, which hides its lower end.
  plate.Draw(Box(0.45 * half, eaves - 0.8 * rise, 0.7 * half, eaves), kDeep);
  plate.Draw(Polygon(Mirrored(Gable(kind, half, rise))).translated(0, eaves),
             roofed ? (plate.Chance(0.5) ? kTiles : kSlate) : wall);
  plate.Draw(Arch({0, eaves - 0.15 * rise}, 0.16 * width, 0.35 * rise), roofed ? kBare : kDeep);
  plate.Draw(Box(-half, eaves, half, 0), wall);
  plate.Fill(Box(0.84 * half, eaves, half, 0), {0.65, Cut::Upright});
  plate.Draw(Box(-half, eaves - 0.4, half, eaves + 0.4), kBare);
  // One storey is taken off for the door. For eaves at -13 and width 10, 13 / 4.2 rounds to 3,
  // which leaves 2 floors of windows, and the door's storey is 13 / 3 = 4.33 high.
  const int floors = std::max(1, qRound(-eaves / (0.42 * width)) - 1);
  const double door = -eaves / (floors + 1);
  // The windows end at 0.75 of the half width, short of the shaded strip that begins at 0.84.
  Windows(plate, {-0.85 * half, eaves + 0.6, 0.8 * width, door * floors}, 2 + plate.Pick(2), floors);
  plate.Ink(Arch({plate.Roll(-0.5, 0.4) * half, 0}, 0.2 * width, 0.8 * door));
}

}  // namespace

void Masonry(Plate& plate, const QPainterPath& wall) {
  plate.Fill(wall, kLitWall);
  Stones(plate, wall);
  // The outline goes over the stones last, to give a firm edge where the stencil has cut them.
  plate.Line(wall, 0.45);
}

void Windows(Plate& plate, const QRectF& area, int columns, int rows) {
  const QSizeF bay(area.width() / columns, area.height() / rows);
  const double width = std::min(0.52 * bay.width(), 0.45 * bay.height());
  const double height = 0.66 * bay.height();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QPointF sill =
          area.topLeft() + QPointF((column + 0.5) * bay.width(), (row + 0.85) * bay.height());
      const QPainterPath window = Arch(sill, width, height);
      // A white surround for larger windows; it goes down first, so that the window covers its
      // inner half.
      if (width > 2) plate.WhiteLine(window, 0.35 * width);
      if (plate.Chance(0.18)) {
        plate.Draw(window, {0.25, Cut::Level, 1});
      } else {
        plate.Ink(window);
      }
      // Glazing bars would clog a window this narrow.
      if (width < 1.4) continue;
      plate.WhiteLine(Polyline({sill, sill - QPointF(0, height)}), 0.25);
      plate.WhiteLine(Polyline({{-width / 2, 0}, {width / 2, 0}}).translated(sill - QPointF(0, 0.6 * height)),
                      0.25);
    }
  }
}

void Hall(Plate& plate, QPointF foot, double width, double height, int columns, int rows) {
  const Plate::Placement placement(plate, foot);
  const double half = width / 2;
  Masonry(plate, Box(-half, -height, half, 0));
  plate.Fill(Box(half - 1.8, -height, half, 0), {0.62, Cut::Upright});
  // The area stops 2 units short of the right edge, just clear of the 1.8 wide shaded strip.
  Windows(plate, {1 - half, 2 - height, width - 3, height - 3}, columns, rows);
  // A row of small blocks under the cornice. The cornice, drawn next, covers their upper 0.7 and
  // leaves 1 unit showing.
  for (double x = 0.3 - half; x < half - 0.5; x += 1.7) plate.Ink(Box(x, -height, x + 0.9, 1.7 - height));
  plate.Draw(Box(-half - 0.8, -height - 0.5, half + 0.8, 0.7 - height), kBare);
}

void Battlements(Plate& plate, QPointF foot, double width) {
  const Plate::Placement placement(plate, foot - QPointF(width / 2, 0));
  const int merlons = qRound(width / 4);
  // The last merlon is 0.6 of a step wide and has no gap after it, so the width holds `merlons -
  // 0.4` steps. A width of 20 gives 5 merlons and a step of 4.35, and the last one ends exactly at
  // 20.
  const double step = width / (merlons - 0.4);
  for (int i = 0; i < merlons; ++i) {
    plate.Draw(Box(i * step, -4.4, (i + 0.6) * step, -2), {0.45 * i / merlons, Cut::Upright});
    // These arches reach 0.2 above the foot line, where the parapet drawn after the loop covers
    // them.
    plate.Ink(Arch({(i + 0.3) * step, 1.8}, 1.4, 2));
  }
  plate.DrawRound(Box(0, -2.2, width, 0), kLitWall);
}

void Gateway(Plate& plate, QPointF foot, double width, double height) {
  plate.Draw(Arch(foot, width + 4, height + 2), kBare);
  // Centre of the half circle that forms the head of the opening.
  const QPointF centre = foot - QPointF(0, height - width / 2);
  // Eleven joints fan out from -0.25 to 0.25 of a turn. They start at the centre, but the opening
  // drawn next hides all except the part on the 2 unit wide stone ring.
  for (int joint = -5; joint <= 5; ++joint) plate.Line(centre, centre + Polar(width / 2 + 2, joint / 20.0));
  const QPainterPath opening = Arch(foot, width, height);
  plate.Draw(opening, {1, Cut::Upright, 0, 0.6});
  const Plate::Stencil stencil(plate, opening);
  // One loop makes both the upright and the level bars of the grating. Level bars stop at half the
  // height while upright ones run to 0.55, so the points stick out below: an opening 8 wide and 10
  // high has uprights at 1, 3, 5 and 7 but level bars at 1 and 3.
  for (double offset = 1; offset < width; offset += 2) {
    const QPointF corner = foot - QPointF(width / 2, height);
    plate.WhiteLine(Polyline({{offset, 0}, {offset, 0.55 * height}}).translated(corner));
    if (offset < 0.5 * height) plate.WhiteLine(Polyline({{0, offset}, {width, offset}}).translated(corner));
  }
}

void Tower(Plate& plate, QPointF foot, double width, double top_width, double height) {
  const Plate::Placement placement(plate, foot);
  const QPainterPath wall = Polygon(Mirrored({{width / 2, 0}, {top_width / 2, -height}}));
  plate.DrawRound(wall, kLitWall);
  Stones(plate, wall);
  // Window slits every 10 units, kept clear of the base. A tower 40 high has them at -32, -22 and
  // -12; one of 13 or less has none.
  for (double y = 8 - height; y < -5; y += 10)
    plate.Ink(Arch({plate.Roll(-0.2, 0.05) * top_width, y}, 2, 4.4));
}

void Roof(Plate& plate, QPointF foot, double width, double height, const Shade& shade) {
  const Plate::Placement placement(plate, foot);
  // Half the length of the ridge. A roof that is steep for its width gets 0 and ends in a point,
  // without dormers.
  const double ridge = std::max(0.0, width / 2 - 0.6 * height);
  plate.Draw(Polygon(Mirrored({{width / 2 + 1, 0}, {ridge, -height}})), shade);
  const int dormers = qRound(ridge / 3.5);
  for (int i = 0; i < dormers; ++i) {
    // Spreads the dormers evenly: width 30 and height 10 give a ridge of 9 and 3 dormers, at -6, 0
    // and 6.
    const QPointF sill(ridge * ((2.0 * i + 1) / dormers - 1), -0.2 * height);
    plate.Draw(Polygon(Mirrored({{1.5, 0}, {1.5, -2.4}, {0, -4.2}})).translated(sill), kBare);
    plate.Ink(Arch(sill, 1.3, 2.4));
  }
}

void Spire(Plate& plate, QPointF foot, double width, double height) {
  const Plate::Placement placement(plate, foot);
  // The outline flares out below 0.22 of the height and overhangs the wall by 1.2 on both sides.
  plate.DrawRound(Polygon(Mirrored({{width / 2 + 1.2, 0}, {0.33 * width, -0.22 * height}, {0, -height}})),
                  {0.42, Cut::Level, 1});
  plate.Line(Polyline({{-0.18 * width, 0}, {0, -height}, {0.18 * width, 0}}), 0.25);
  Pennant(plate, {0, -height}, 5);
}

void Dome(Plate& plate, QPointF foot, double radius, const Shade& shade) {
  const Plate::Placement placement(plate, foot);
  {
    // Keeps the upper half of the disc and the ribs. The braces end the stencil before the base
    // ring is drawn, because that ring reaches below the foot line.
    const Plate::Stencil upper_half(plate, Box(-radius - 1, -radius - 1, radius + 1, 0));
    plate.DrawRound(Disc({}, radius), shade);
    // Ovals of full height but smaller width look like ribs running over a round surface.
    for (const double share : {0.2, 0.56, 0.84}) plate.Line(Oval({}, share * radius, radius), 0.28);
  }
  plate.DrawRound(Box(-radius - 1, -0.6, radius + 1, 0.9), kBare);
}

void Pennant(Plate& plate, QPointF foot, double height) {
  // The origin is the top of the pole, so the flag keeps its shape and place whatever the height.
  // The pole runs 1 unit past the foot to leave no gap above the roof.
  const Plate::Placement placement(plate, foot - QPointF(0, height));
  plate.Line({0, -0.5}, {0, height + 1}, 0.4);
  plate.Draw(Polygon({{0, 0}, {3, -0.3}, {6.5, 0.6}, {4.4, 1.4}, {6, 2.7}, {3, 2.3}, {0, 2.7}}), kTiles);
}

void Clock(Plate& plate, QPointF centre, double radius) {
  plate.Draw(Disc(centre, radius), kTiles);
  plate.Draw(Disc(centre, 0.82 * radius), kBare);
  for (int hour = 0; hour < 12; ++hour) {
    plate.Line(centre + Polar(0.6 * radius, hour / 12.0), centre + Polar(0.8 * radius, hour / 12.0));
  }
  // Both hands lie 0.16 of a turn from the top, one on either side, and differ in length.
  plate.Line(Polyline({centre + Polar(0.42 * radius, 0.84), centre, centre + Polar(0.6 * radius, 0.16)}),
             0.55);
}

// The origin is the near corner: the gable front runs from -12 to 0, the long side from 0 to
// `back`. The order is long side, chimney, roof, then the front, which covers the roof's near
// edge.
void Cottage(Plate& plate, QPointF foot, double scale) {
  const Plate::Placement placement(plate, foot, scale);
  const double back = plate.Roll(9, 13);
  // In the cottage's own units, so from scale 0.9 up a course stays 1.7 on the plate. At scale 1
  // the wall shows 4 joints, at scale 2 it shows 9.
  const double course = 1.7 / std::max(scale, 0.9);  // of boards and tiles: a nearer house shows more
  plate.Draw(Box(0, -8, back, 0), {0.7, Cut::Level, 0, 0.35});
  for (double y = -course; y > -8; y -= course) plate.Line({0, y}, {back, y}, 0.2);
  for (double x = 2; x < back - 2; x += 3.2) {
    plate.Draw(Box(x - 0.2, -5.8, x + 1.9, -2.3), kBare);
    Windows(plate, {x - 0.7, -6, 3.1, 4}, 1, 1);
  }
  // The roof, drawn later, hides the chimney's foot.
  plate.DrawRound(Box(2, -18, 3.8, -14), kLitWall);
  plate.Draw(Box(1.7, -18.4, 4.1, -17.8), kSlate);

  const QPointF ridge(-6, -15.5);
  const QPointF eaves(0.8, -7);
  const QPointF length(back + 0.6, 0);
  // The slope is a parallelogram: the line from ridge to eaves, shifted by `length`.
  plate.Draw(Polygon({ridge, ridge + length, eaves + length, eaves}), plate.Chance(0.6) ? kTiles : kSlate);
  const int rows = qRound(7 / course);
  for (int row = 1; row <= rows; ++row) {
    // Each row starts on the sloping edge and hangs 2 * rows small arcs, which together span
    // exactly `length`.
    QPainterPath tiles(Along(ridge, eaves, 1.0 * row / rows));
    for (int tile = 0; tile < 2 * rows; ++tile) {
      const QPointF start = tiles.currentPosition();
      tiles.quadTo(start + length / (4 * rows) + QPointF(0, 0.7 * course), start + length / (2 * rows));
    }
    plate.Line(tiles, 0.25);
  }

  plate.Draw(Polygon({{-12, 0}, {-12, -8}, {-6, -15}, {0, -8}, {0, 0}}), {0.02, Cut::Upright, 1, 0.16});
  for (double y = -course; y > -8; y -= course) plate.Line({-12, y}, {0, y}, 0.14);
  // One closed line that runs back along the beam at -8, and so draws the beam and two slanting
  // struts on it.
  plate.Line(Polygon({{-12, -8}, {0, -8}, {-2.8, -11.2}, {-4, -8}, {-8, -8}, {-9.2, -11.2}}), 0.32);
  plate.Line(Polyline({{-9.2, -11.2}, {-2.8, -11.2}, {-6, -11.2}, {-6, -15}}), 0.32);
  // The boards along the gable come after the wall and timbers to cover their upper ends.
  plate.Draw(Polygon({{-13.2, -7}, {-6, -15.9}, {1.2, -7}, {0.5, -6.7}, {-6, -14.6}, {-12.5, -6.7}}), kDeep);
  plate.Ink(Arch({-6, -8.6}, 1.4, 2.2));
  plate.Draw(Arch({-3, 0}, 2.4, 5.4), {0.8, Cut::Upright, 1});
  Windows(plate, {-11.4, -7, 6.4, 5}, 2, 1);
}

void Village(Plate& plate, const Skyline& skyline, double scale, double clearing) {
  for (double x = plate.Left() + plate.Roll(0, 20); x < plate.Right(); x += scale * plate.Roll(24, 80)) {
    // The foot is sunk 3 units below the skyline so that no corner hangs in the air on a slope.
    if (std::abs(x) >= clearing) Cottage(plate, {x, skyline.At(x) + 3}, scale * plate.Roll(0.8, 1.15));
  }
}

void Street(Plate& plate, double level, double height, double clearing) {
  for (const double side : {-1, 1}) {
    // `x` is the inner edge of the next house, and the row grows outwards on both sides. Testing
    // Right() alone serves both because x = 0 is taken as the middle of the plate.
    for (double x = clearing, width = 0; x < plate.Right(); x += width) {
      width = (4 + 0.24 * height) * plate.Roll(0.8, 1.25);
      TownHouse(plate, {side * (x + width / 2), level}, width, height * plate.Roll(0.72, 1.15));
    }
  }
}

void StreetLamp(Plate& plate, QPointF foot, double height) {
  // The lamp is drawn 24 units high and scaled, so a height of 12 halves it.
  const Plate::Placement placement(plate, foot, height / 24);
  plate.Ink(Polygon(Mirrored({{1.4, 0}, {0.8, -1}, {0.7, -5}, {0.35, -6}, {0.3, -17}, {1.4, -18}})));
  plate.Draw(Polygon(Mirrored({{1.1, -18}, {2, -22}})), {0.08, Cut::Level, 1});
  plate.Ink(Polygon(Mirrored({{2.7, -21.8}, {0.5, -23.6}, {0, -25.4}})));
}

void Truss(Plate& plate, QPointF from, QPointF to, double width, double end_width) {
  const QPointF span = to - from;
  const double length = std::hypot(span.x(), span.y());
  // A point on one of the two long edges: `share` of the way along, then sideways by half the
  // width there. Dividing by the length makes the sideways vector a unit, so `from` and `to` must
  // differ.
  const auto chord = [&](double share, double side) {
    const double reach = side * std::lerp(width, end_width, share) / 2;
    return Along(from, to, share) + QPointF(-span.y(), span.x()) * reach / length;
  };
  // Makes the bays about as long as they are wide on average: 40 long and tapering from 6 to 2
  // gives 80 / 8 = 10 bays.
  const int bays = std::max(1, qRound(2 * length / (width + end_width)));
  for (const double side : {-1, 1}) {
    plate.Line(chord(0, side), chord(1, side), 0.75);
    for (int bay = 0; bay < bays; ++bay) {
      // Crosses to the other edge; the pass for the second side adds the opposite diagonal and
      // completes the X.
      plate.Line(chord(1.0 * bay / bays, side), chord((bay + 1.0) / bays, -side), 0.4);
    }
  }
}

void Railing(Plate& plate, double left, double right, double level, double height) {
  plate.Line({left, level - height}, {right, level - height}, 0.5);
  plate.Line({left, level}, {right, level}, 0.7);
  // Fits whole gaps between the ends, about 1.75 wide at the default height. A railing 35 long has
  // 20 gaps and 21 posts.
  const int gaps = qRound((right - left) / (0.7 * height));
  for (int post = 0; post <= gaps; ++post) {
    const double x = std::lerp(left, right, 1.0 * post / gaps);
    plate.Line({x, level}, {x, level - height});
  }
}

void Wheel(Plate& plate, QPointF centre, double radius, int spokes) {
  // Spokes first: the rim then covers their outer ends and the hub their meeting point.
  for (int spoke = 0; spoke < spokes; ++spoke) {
    plate.Draw(Leaf(centre, centre + Polar(radius, 1.0 * spoke / spokes), 0.13 * radius), kBare);
  }
  QPainterPath rim = Disc(centre, radius);
  // With the odd-even rule that a QPainterPath starts with, the inner disc becomes a hole.
  rim.addPath(Disc(centre, 0.82 * radius));
  plate.Draw(rim, {0.25, Cut::Rising, 1});
  plate.Draw(Disc(centre, 0.2 * radius), kTiles);
}

void Arcade(Plate& plate, double deck, double foot, double span) {
  const double opening = 0.76 * span;
  const double crown = deck + 5;
  // A whole number of spans left of the middle, which puts one arch at x = 0. With a span of 30
  // and Right() at 70 it is -90, and the loops set 7 arches from -90 to 90.
  const double first = -span * std::ceil(plate.Right() / span);
  QPainterPath wall = Box(first - span, deck, span - first, foot);
  for (double x = first; x < span / 2 - first; x += span) {
    QPainterPath ring = Arch({x, foot}, opening, foot - crown);
    // The arch shapes added to the wall's path become openings, again by the odd-even rule.
    wall.addPath(ring);
    // What is left after shifting the arch to the right is a strip along its left side, the shaded
    // inner face.
    plate.Draw(ring.subtracted(ring.translated(0.12 * span, 0.6)), {0.7, Cut::Rising});
  }
  Masonry(plate, wall);
  for (double x = first; x < span / 2 - first; x += span) {
    const QPointF centre(x, crown + opening / 2);
    // Thirteen stones over half a turn. The limit is 0.24, not 0.25, so that rounding cannot add a
    // fourteenth.
    for (double turns = -0.25; turns < 0.24; turns += 0.5 / 13) {
      const double next = turns + 0.5 / 13;
      plate.Draw(Polygon({centre + Polar(opening / 2, turns), centre + Polar(opening / 2 + 2.2, turns),
                          centre + Polar(opening / 2 + 2.2, next), centre + Polar(opening / 2, next)}),
                 plate.Chance(0.35) ? kTiles : kBare);
    }
  }
  plate.Draw(Box(first - span, deck, span - first, deck + 1.4), kSlate);
}

}  // namespace valmora::specimens
