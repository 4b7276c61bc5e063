/*
 * Draws skies, mountains, fields, paving, rocks and water as layers that run across the whole
 * plate. Ground and water fill everything from a level or skyline down past the bottom edge, so
 * views are built from far to near. Smaller things are then strewn over a strip at random places.
 * Hills, Farmland and Meadow hand back their Skyline, from which a caller can read the height of
 * the ground at a given x.
 */
#include "specimens/motifs/parts/landscape.h"

namespace valmora::specimens {
namespace {

// The plate's whole width between two heights.
QRectF Strip(const Plate& plate, double top, double bottom) {
  // When `bottom` lies above `top` the height is negative, and Scatter then draws nothing.
  return {QPointF(plate.Left(), top), QPointF(plate.Right(), bottom)};
}

QPainterPath Below(const Plate& plate, double level) {
  // One unit past the edges, so that the outline at the sides and bottom falls outside the plate.
  return Box(plate.Left() - 1, level, plate.Right() + 1, plate.Bottom() + 1);
}

QPainterPath Below(const Plate& plate, const Skyline& skyline) {
  QList<QPointF> points{{plate.Left() - 3, plate.Bottom() + 1}};
  // The last sample lies at least 1 unit beyond the right edge, so the slanting line that closes
  // the shape there stays out of view.
  for (double x = plate.Left() - 3; x < plate.Right() + 3; x += 2) points << QPointF(x, skyline.At(x));
  return Polygon(points << QPointF(plate.Right() + 3, plate.Bottom() + 1));
}

// Calls `draw` at random points of the area, one for each `room` square units.
template <typename Draw>
void Scatter(Plate& plate, const QRectF& area, double room, Draw draw) {
  // The count rounds up: 100 by 31 units with a room of 300 gives 11 calls.
  for (int i = 0; i < area.width() * area.height() / room; ++i) draw(plate.RollPoint(area));
}

// Returns 8 points, both ends exact and the 6 between them shaken by up to `roughness` sideways
// and 0.6 of it up or down. Peak relies on the equal number to pair points of different lines.
QList<QPointF> Jagged(Plate& plate, QPointF from, QPointF to, double roughness) {
  constexpr int kSteps = 7;
  QList<QPointF> points{from};
  for (int i = 1; i < kSteps; ++i) {
    points << Along(from, to, 1.0 * i / kSteps) + roughness * plate.RollPoint({-1, -0.6, 2, 1.2});
  }
  return points << to;
}

// Works on its own copy, because Peak uses its lines again afterwards.
QList<QPointF> Reversed(QList<QPointF> points) {
  std::ranges::reverse(points);
  return points;
}

void Cloud(Plate& plate, QPointF foot, double half_width) {
  const Plate::Placement placement(plate, foot);
  {
    // Cuts the puffs off at the foot line for a flat base. The braces end it before the streaks,
    // which lie on and below that line.
    const Plate::Stencil above_foot(plate, Box(-2 * half_width, -2 * half_width, 2 * half_width, 0));
    for (const double place : {0.0, -0.35, 0.4, -0.75, 0.74, 0.15}) {
      // Puffs shrink towards the ends: the factor is 1.2 in the middle and 0.675 at -0.75.
      const double radius = half_width * plate.Roll(0.17, 0.3) * (1.2 - 0.7 * std::abs(place));
      const double lift = place == 0 ? 0.95 : plate.Roll(0, 0.6);
      Billow(plate, {place * half_width, -lift * radius}, radius, 0.26);
    }
  }
  for (int streak = 0; streak < 3; ++streak) {
    const QPointF middle(streak * plate.Roll(-0.3, 0.3) * half_width, 1.1 * streak);
    const QPointF reach((1.35 - 0.35 * streak) * half_width, 0);
    plate.Fill(Leaf(middle - reach, middle + reach, 0.7), kSlate);
  }
}

void Sun(Plate& plate, QPointF centre) {
  const Plate::Placement placement(plate, centre, plate.Roll(0.8, 1.15));
  // An even number from 16 to 32, so long and short rays alternate all the way round.
  const int rays = 2 * (8 + plate.Pick(9));
  for (int ray = 0; ray < rays; ++ray) {
    const double length = ray % 2 == 0 ? 44 : 28;
    plate.Fill(Polygon({Polar(9, (ray - 0.4) / rays), Polar(length, 1.0 * ray / rays),
                        Polar(9, (ray + 0.4) / rays)}),
               {0.17, Cut::Level, 1});
  }
  // Clears the feet of the rays and leaves a pale ring round the smaller face drawn last.
  plate.Fill(Disc({}, 9), kBare);
  for (int ray = 0; ray < 2 * rays; ++ray) {
    const double turns = 0.5 * ray / rays;
    plate.Line(Polar(8.5, turns), Polar(ray % 2 == 0 ? plate.Roll(13, 19) : 11, turns), 0.17);
  }
  plate.Draw(Disc({}, 7), {0.05, Cut::Level, 1, 0.4});
}

void Bird(Plate& plate, QPointF place) {
  const double size = plate.Roll(0.6, 1.2);
  const Plate::Placement placement(plate, place, size, plate.Roll(-25, 25));
  for (const double side : {-1, 1}) {
    plate.Ink(Polygon({{0, 0.5}, {1.4 * side, -0.7}, {3.4 * side, -0.6}, {1.2 * side, -1.6}, {0, -0.5}}));
  }
}

}  // namespace

void Billow(Plate& plate, QPointF centre, double radius, double shadow) {
  // A point at `reach` radii from the centre, stretched by a quarter sideways so that the puff is
  // wider than high.
  const auto on_rim = [&](double reach, double turns) {
    const QPointF offset = Polar(reach * radius, turns);
    return centre + QPointF(1.25 * offset.x(), offset.y());
  };
  const int lobes = 6 + plate.Pick(3);
  const double start = plate.Roll(0, 1);
  QPainterPath outline(on_rim(0.85, start));
  // Lobes meet in dents at 0.85 of the radius and swell out between them, as their control points
  // lie at 1.1 to 1.3. The last one ends a full turn after `start` and so closes the outline.
  for (int lobe = 0; lobe < lobes; ++lobe) {
    const double bulge = plate.Roll(1.1, 1.3);
    outline.cubicTo(on_rim(bulge, start + (lobe + 0.15) / lobes),
                    on_rim(bulge, start + (lobe + 0.85) / lobes), on_rim(0.85, start + (lobe + 1.0) / lobes));
  }
  plate.Fill(outline, {0, Cut::Rolling, 0.2, shadow});
  plate.Line(outline, 0.2);
}

void DaySky(Plate& plate, QPointF sun, double horizon) {
  plate.Fill(Box(plate.Left(), plate.Top(), plate.Right(), horizon), {0.17, Cut::Level, 0, 0.02});
  Sun(plate, sun);
  const QRectF air = Strip(plate, plate.Top() + 13, horizon - 24);
  // Starts with the sun, so clouds keep clear of it as well as of one another.
  QList<QPointF> taken{sun};
  Scatter(plate, air, 300, [&](QPointF place) {
    const auto crowds = [&](QPointF other) {
      return std::abs(other.x() - place.x()) < 30 && std::abs(other.y() - place.y()) < 17;
    };
    // A crowded place is dropped, not rolled again, so there are often fewer clouds than the area
    // allows.
    if (std::ranges::any_of(taken, crowds)) return;
    taken << place;
    Cloud(plate, place, plate.Roll(9, 17));
  });
  Scatter(plate, air.translated(0, -4), 650, [&](QPointF place) { Bird(plate, place); });
}

void NightSky(Plate& plate, QPointF moon) {
  // The night sky reaches down to y = 75, and the ground drawn later has to cover its lower part.
  const QRectF air = Strip(plate, plate.Top(), 75);
  plate.Fill(Box(air.left(), air.top(), air.right(), air.bottom()), {0.58, Cut::Level, 0, 0.08});
  Scatter(plate, air, 70, [&](QPointF place) { plate.Fill(Disc(place, plate.Roll(0.2, 0.55)), kBare); });
  // Each call makes one constellation: 4 stars, with the heading turned by at most 0.22 of a turn
  // from link to link. `star` is a copy that walks along the chain.
  Scatter(plate, air.adjusted(0, 6, 0, -30), 1100, [&](QPointF star) {
    double heading = plate.Roll(0, 1);
    for (int link = 0; link < 4; ++link) {
      const double size = plate.Roll(1.3, 2.8);
      plate.Fill(Star(star, size, 0.36 * size, 4 + plate.Pick(2)), {0.06, Cut::Level, 1});
      heading += plate.Roll(-0.22, 0.22);
      const QPointF next = star + Polar(plate.Roll(6, 11), heading);
      // No line leaves the fourth star. The next star is drawn after the line and covers its end.
      if (link < 3) plate.WhiteLine(Polyline({star, next}), 0.2);
      star = next;
    }
  });
  // A disc less a shifted, smaller disc leaves a crescent.
  plate.Draw(Disc(moon, 8).subtracted(Disc(moon + QPointF(4, -2), 7)), {0.05, Cut::Level, 1, 0.3});
}

void Peak(Plate& plate, QPointF foot, double height, double shadow) {
  const Plate::Placement placement(plate, foot);
  const QPointF summit(0, -height);
  const double roughness = 0.075 * height;
  const auto west = Jagged(plate, summit, {-height * plate.Roll(1, 1.4), 0}, roughness);
  const auto east = Jagged(plate, summit, {height * plate.Roll(1, 1.4), 0}, roughness);
  // The spine parts the light western face from the shaded eastern one. Both faces use the same
  // points, so no gap opens between them.
  const auto spine = Jagged(plate, summit, {height * plate.Roll(-0.2, 0.3), 0}, 1.5 * roughness);
  plate.Fill(Polygon(Reversed(west) + spine), {0, Cut::Rising, 0.3, 0.4 * shadow});
  plate.Fill(Polygon(Reversed(spine) + east), {shadow, Cut::Falling, 0, 0.6 * shadow});
  const auto gully = [&](QPointF head, double lean, const Shade& shade) {
    // No longer than the height of its head above the foot, so that a gully does not run out below
    // the mountain.
    const double length = std::min(-head.y(), height * plate.Roll(0.2, 0.4));
    const QPointF knee = head + QPointF(lean * 0.1, 0.4) * length;
    plate.Fill(Polygon({head, knee, head + QPointF(lean * plate.Roll(0, 0.5), 1) * length,
                        knee + QPointF(lean * 0.32, 0.1) * length}),
               shade);
  };
  // Takes points 1 to 5 of the 8, leaving out the summit and the two lowest.
  for (qsizetype i = 1; i + 2 < spine.size(); ++i) {
    gully(west[i], 1, {0.85 * shadow, Cut::Falling});
    gully(Along(spine[i], west[i], 0.35), -1, {0.7 * shadow, Cut::Falling});
    gully(Along(spine[i], east[i], plate.Roll(0.2, 0.6)), 1, {0.04 * i, Cut::Rising});
  }
  plate.Line(Polyline(Reversed(west) + east), 0.6 * shadow);
}

void Mountains(Plate& plate, double foot, double height, double shadow) {
  // Fills the ground first, so that nothing shows through between the peaks.
  plate.Fill(Below(plate, foot - 1), {0.5 * shadow, Cut::Rising});
  // The tall far range goes first and the lower one, at 0.62 of the height, in front of it.
  for (const double rank : {1.0, 0.62}) {
    for (double x = plate.Left() + plate.Roll(0, height); x < plate.Right() + height;
         x += height * plate.Roll(0.9, 1.7)) {
      Peak(plate, {x, foot}, rank * height * plate.Roll(0.65, 1), shadow);
    }
  }
}

double Skyline::At(double x) const {
  // The weights add up to 1, so the line stays within `swell` of `level`; Farmland and Meadow
  // count on that. The two wave lengths, about 145 and 61 units, keep the hills from looking
  // regular.
  return level + swell * (0.7 * std::sin(x / 23 + phase) + 0.3 * std::sin(x / 9.7 + 3 * phase));
}

Skyline Hills(Plate& plate, double level, double swell, const Shade& shade) {
  // The random phase gives two ranges of hills in one view different lines.
  const Skyline skyline{level, swell, plate.Roll(0, kTurn)};
  plate.Draw(Below(plate, skyline), shade);
  return skyline;
}

Skyline Farmland(Plate& plate, double level, double swell) {
  const Skyline skyline = Hills(plate, level, swell, kBare);
  const Plate::Stencil stencil(plate, Below(plate, skyline));
  double depth = 4.5;
  // Rows of fields get deeper towards the viewer: 4.5, 6.1, 8.2 and so on. The first starts 1
  // above the skyline and is trimmed by the stencil, so no bare rim remains. The loop ends once
  // even the highest point of a row would lie below the plate.
  for (double top = -1; level + top - swell < plate.Bottom(); top += depth, depth *= 1.35) {
    const auto corner = [&](double x, double down) {
      // Field edges fan out from the middle as they come nearer: a corner at x = 10 moves to 20
      // when it is 45 down.
      const double spread = x * (1 + down / 45);
      return QPointF(spread, skyline.At(spread) + down);
    };
    for (double x = plate.Left() - 10, next = 0; x < plate.Right(); x = next) {
      next = x + plate.Roll(9, 20);
      // An extra corner halfway lets the long edges bend with the hills.
      const double middle = (x + next) / 2;
      plate.Draw(Polygon({corner(x, top), corner(middle, top), corner(next, top), corner(next, top + depth),
                          corner(middle, top + depth), corner(x, top + depth)}),
                 {plate.Roll(0.04, 0.45), static_cast<Cut>(plate.Pick(4)), 1.0 * plate.Pick(2)});
    }
  }
  return skyline;
}

Skyline Meadow(Plate& plate, double level) {
  const Skyline skyline = Hills(plate, level, 2, {0.12, Cut::Rolling, 0.7, 0.42});
  // The skyline swings by 2 at most, so 3 below the level is on the grass everywhere.
  const QRectF area = Strip(plate, level + 3, plate.Bottom());
  Scatter(plate, area, 50, [&](QPointF root) {
    for (int blade = -2; blade <= 2; ++blade) {
      plate.Ink(Leaf(root + QPointF(0.3 * blade, 0), root + Polar(plate.Roll(1.8, 4), 0.06 * blade), 0.45));
    }
  });
  Scatter(plate, area, 130, [&](QPointF place) { plate.Draw(Star(place, 1.4, 0.7, 5), kBare); });
  Scatter(plate, area, 450, [&](QPointF place) { Rock(plate, place, plate.Roll(2, 4)); });
  return skyline;
}

void Pavement(Plate& plate, double level) {
  // This darker ground shows through as the joints, since the stones are drawn 0.45 narrower and
  // 0.4 lower than their places.
  plate.Draw(Below(plate, level), {0.55});
  double depth = 1.7;
  for (double y = level + 0.3; y < plate.Bottom(); y += depth, depth *= 1.17) {
    for (double x = plate.Left(), width = 0; x < plate.Right(); x += width) {
      // The width follows the depth of the row, so stones keep their proportions while rows grow
      // by 17 percent.
      width = depth * plate.Roll(1.6, 3.6);
      plate.Fill(Box(x, y, x + width - 0.45, y + depth - 0.4),
                 {plate.Roll(0, 0.36), Cut::Level, plate.Roll(0, 1)});
    }
  }
}

void Rock(Plate& plate, QPointF foot, double size) {
  const auto near = [&](double x, double y) {
    return foot + size * (QPointF(x, y) + plate.RollPoint({-0.17, -0.17, 0.34, 0.34}));
  };
  // These four corners are shared by two or more faces and so are rolled once and kept; rolling
  // them anew for a face would tear the rock apart.
  const QPointF top = near(0.1, -1.05);
  const QPointF boss = near(0, -0.5);
  const QPointF toe = near(0.15, 0.15);
  const QPointF shoulder = near(-0.65, -0.75);
  plate.Draw(Polygon({near(-1, 0), shoulder, boss, toe}), {plate.Roll(0.15, 0.35), Cut::Rising});
  plate.Draw(Polygon({shoulder, top, boss}), kBare);
  plate.Draw(Polygon({top, near(0.75, -0.6), near(1, 0), toe, boss}), {plate.Roll(0.55, 0.8), Cut::Falling});
}

void Crag(Plate& plate, QPointF foot, double half_width, double height) {
  const double size = 4.5 + 0.16 * height;
  // Piles rocks from the top down, so lower ones stand in front. For a height of 20 the size is
  // 7.7 and the rows lie at about 12.3, 6.9, 1.5 and -3.9, the last one sunk below the foot.
  for (double lift = height - size; lift > -4; lift -= 0.7 * size) {
    // The pile widens downwards, from 0.63 of the half width in the top row of that example to
    // 1.12 in the lowest.
    const double reach = half_width * (1 - 0.6 * lift / height);
    for (double x = -reach; x < reach; x += size * plate.Roll(0.8, 1.4)) {
      const QPointF place = foot + QPointF(x, plate.Roll(-1.5, 1.5) - lift);
      Rock(plate, place, size * plate.Roll(0.7, 1.3));
    }
  }
}

void Water(Plate& plate, double level, double accent) {
  plate.Draw(Below(plate, level), {0.12, Cut::Wavy, accent, 0.42});
  Scatter(plate, Strip(plate, level + 1, plate.Bottom()), 34, [&](QPointF place) {
    // Grows from 0.5 at the far edge to 1.5 at 25 units below it and stays there, which makes near
    // ripples longer and thicker.
    const double nearness = 0.5 + std::min(1.0, (place.y() - level) / 25);
    const QPointF half(nearness * plate.Roll(1.5, 5), 0);
    const QPainterPath ripple = Leaf(place - half, place + half, 0.75 * nearness);
    plate.Fill(ripple, plate.Chance(0.55) ? kBare : Shade{0.9, Cut::Level, accent});
  });
}

void Waves(Plate& plate, double level) {
  double size = 3.2;
  // Runs a little past the bottom, because a row whose foot lies below the edge can still show its
  // crests. The step down uses the old size, before it grows.
  for (double y = level; y < plate.Bottom() + size; y += 1.15 * size, size *= 1.2) {
    QPainterPath crests(QPointF(plate.Left() - plate.Roll(1, 15), y));
    while (crests.currentPosition().x() < plate.Right()) {
      const QPointF trough = crests.currentPosition();
      const double length = size * plate.Roll(2.2, 4.5);
      // The crest stands three quarters along the wave and falls back steeply to the row's level,
      // where the next wave begins.
      const QPointF tip = trough + QPointF(0.75 * length, -size * plate.Roll(0.5, 1.15));
      crests.cubicTo(trough + QPointF(0.35 * length, 0), tip - QPointF(0.35 * length, 0.3 * size), tip);
      crests.quadTo(tip.x() - 0.2 * length, y, trough.x() + length, y);
    }
    // The closed copy is for filling; the open line is kept for the strokes, which would otherwise
    // also run down the sides. The fill reaches 1.7 sizes down and the next row starts after 1.15,
    // so no gap shows between rows.
    QPainterPath swell = crests;
    swell.lineTo(plate.Right() + 1, y + 1.7 * size);
    swell.lineTo(plate.Left() - 1, y + 1.7 * size);
    plate.Fill(swell, {0.05, Cut::Wavy, 0, 0.85});
    plate.WhiteLine(crests.translated(0, 0.5), 0.9);
    plate.Line(crests, 0.4);
  }
}

}  // namespace valmora::specimens
