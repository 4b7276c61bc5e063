/*
 * Draws a dam, two observatory views, a field of radio dishes and a polar station, each painted
 * from the sky forward so that nearer things cover farther ones. The helpers place a whole
 * instrument by foot and scale, which lets a scene repeat it small in the distance and large in
 * front; the polar station borrows Dish in the same way. Several helpers open a second Placement
 * inside the first to tilt one part while the rest stays upright. Such a placement holds until its
 * block ends, so the order of the lines decides which frame a coordinate belongs to.
 */
#include "specimens/motifs/parts/buildings.h"
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/parts/vehicles.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

void ObservatoryDome(Plate& plate, QPointF foot, double scale) {
  const Plate::Placement placement(plate, foot, scale);
  Hall(plate, {}, 46, 22, 6, 2);
  Dome(plate, {0, -24}, 22, {0, Cut::Level, 0.4});
  plate.Ink(Blob({{1, -46},
                  {1, -46},
                  {9, -44},
                  {9, -44},
                  {15, -36},
                  {17.5, -25},
                  {17.5, -25},
                  {8, -25},
                  {8, -25},
                  {6, -37}}));
  Railing(plate, -26, 26, -22, 3);
  // Tilts the tube alone, by 42 degrees towards the dark slit painted above. Anything added below
  // this line tilts with it.
  const Plate::Placement tube(plate, {11, -34}, 1, 42);
  plate.DrawRound(Box(-2.4, -19, 2.4, 0), {0.1, Cut::Upright, 1});
  plate.DrawRound(Box(-3.2, -22, 3.2, -17), kBare);
}

void Dish(Plate& plate, QPointF foot, double scale, double degrees) {
  const Plate::Placement placement(plate, foot, scale);
  for (const double side : {-1, 1}) Truss(plate, {13 * side, -6}, {2 * side, -36}, 6, 4);
  Hall(plate, {}, 38, 9, 7, 1);
  Wheel(plate, {0, -35}, 8, 8);
  // Turns only the bowl and what it carries. The legs, hall and wheel are drawn before this and
  // stay upright.
  const Plate::Placement bowl(plate, {0, -38}, 1, degrees);
  plate.DrawRound(Blob({{-34, -14}, {-34, -14}, {-20, -2}, {0, 2}, {20, -2}, {34, -14}, {34, -14}}),
                  {0.4, Cut::Rising, 1});
  plate.Draw(Oval({0, -15}, 34, 10), {0.3, Cut::Level, 0, 0});
  // Rings lie between the bowl's bottom (0, -11) and its rim, centred at -15 with radii 34 and 10.
  // Share 0.35 gives centre -12.4 and radii 11.9 and 3.5. The ribs below join the same two ends,
  // so rings and ribs meet as on one surface.
  for (const double share : {0.35, 0.68}) plate.Line(Oval({0, -11 - 4 * share}, 34 * share, 10 * share));
  for (int rib = 0; rib < 20; ++rib) {
    const QPointF rim = Polar(1, rib / 20.0);
    plate.Line({0, -11}, {34 * rim.x(), 10 * rim.y() - 15}, 0.25);
  }
  for (const QPointF strut : {QPointF(-24, -14), QPointF(24, -14), QPointF(4, -7)}) {
    // A wider white stroke under each strut sets it off from the mesh behind it.
    plate.WhiteLine(Polyline({strut, {0, -40}}), 1.6);
    plate.Line(strut, {0, -40}, 0.7);
  }
  plate.Draw(Box(-2, -43, 2, -37), kTiles);
}

void Planet(Plate& plate, QPointF centre, double scale) {
  const Plate::Placement placement(plate, centre, scale, -20);
  plate.WhiteLine(Oval({}, 15, 4), 1.6);
  plate.DrawRound(Disc({}, 8), {0.15, Cut::Level, 1});
  // Redraws the front of the ring over the disc, while the back stays hidden. The points lie on
  // the 15 by 4 oval: at x = 12, y is 4 * sqrt(1 - 0.64) = 2.4.
  plate.WhiteLine(Curve({{-12, 2.4}, {-6, 3.7}, {6, 3.7}, {12, 2.4}}), 1.6);
}

void Aurora(Plate& plate, double level) {
  const Skyline hem{level, 10, plate.Roll(0, kTurn)};
  for (double x = plate.Left(); x < plate.Right(); x += 1.5) {
    const QPointF foot(x, hem.At(x));
    // The base is 1.6 wide and the step is 1.5, so neighbouring streaks overlap slightly and the
    // hem has no gaps.
    plate.Fill(Polygon({foot, foot + QPointF(3, -plate.Roll(9, 22)), foot + QPointF(1.6, 0)}),
               {0.4, Cut::Upright, 1, 0.02});
  }
}

void Hut(Plate& plate, QPointF foot, double scale) {
  const Plate::Placement placement(plate, foot, scale);
  for (const double x : {-12, 0, 12}) Truss(plate, {x, 0}, {x, -7}, 3, 3);
  plate.Draw(Polygon(Mirrored({{16, -6}, {20, -11}, {20, -17}, {16, -21}})), {0.4, Cut::Upright, 1, 0.75});
  for (double x = -10.5; x < 15; x += 7) plate.Line({x, -21}, {x, -6});
  Railing(plate, -21, 21, -6, 2.4);
  plate.Draw(Polygon(Mirrored({{18.5, -19}, {16, -22.5}})), kBare);
  // Windows at multiples of 7 fall midway between the wall seams, which start at -10.5 with the
  // same step.
  for (double x = -14; x < 15; x += 7) plate.Draw(Disc({x, -13.5}, 2.1), plate.Chance(0.7) ? kBare : kDeep);
}

}  // namespace

void Dam(Plate& plate) {
  DaySky(plate, {30, 16}, 45);
  Mountains(plate, 40, 28);
  Water(plate, 39, 1);
  // The top of the wall as a shallow curve: y 49 in the middle and about 41.7 at x = 66. Blocks,
  // road line and gatehouses all take their height from it.
  const auto crest = [](double x) { return QPointF(x, 49 - x * x / 600); };
  for (double x = -66; x < 66; x += 12) {
    const QPointF toe(0.72 * x, 90);
    // x is the block's left edge, so x + 6 is its middle. The five blocks starting at -30 to 18
    // qualify, and the gatehouses further down stand on their borders.
    const bool spillway = std::abs(x + 6) < 25;
    // The toe is 0.72 times as wide as the crest, so a 12 unit block needs 8.64 there; 8.7
    // overlaps the next block a little and leaves no crack.
    plate.Draw(Polygon({crest(x), crest(x + 12), toe + QPointF(8.7, 0), toe}),
               spillway ? Shade{0.5, Cut::Upright, 1, 0} : Shade{0.08, Cut::Level, 0, 0.45});
    for (int jet = 0; spillway && jet < 7; ++jet) {
      const QPointF head = plate.RollPoint({x + 2, 51, 8, 22});
      plate.Fill(Leaf(head, head + QPointF(-0.08 * x, 15), 1.1), jet % 3 == 0 ? kSlate : kBare);
    }
    plate.Draw(Polygon({crest(x), toe + QPointF(2, 0), toe - QPointF(1.5, 0)}), kDeep);
    plate.Line(crest(x), crest(x + 12), 2);
  }
  for (double x = -30; x < 31; x += 12) {
    Hall(plate, crest(x) + QPointF(0, 3), 6, 11, 1, 1);
    Roof(plate, crest(x) - QPointF(0, 8.5), 6, 4, kTiles);
  }
  Waves(plate, 89);
  for (double x = -26; x < 27; x += 3) Billow(plate, plate.RollPoint({x, 84, 1, 6}), 4, 0.15);
  for (const double side : {-1, 1}) {
    for (double x = 84; x < plate.Right() + 40; x += 50)
      Crag(plate, {side * x, plate.Bottom()}, 42, plate.Bottom() - 42);
  }
  Grove(plate, Fir, {58, 3}, 24, 66);
  Grove(plate, Fir, {plate.Bottom(), 4}, 30, 56);
}

void Observatory(Plate& plate) {
  NightSky(plate, {-42, 22});
  Mountains(plate, 80, 32, 0.5);
  Grove(plate, Fir, Meadow(plate, 82), 17, 56);
  ObservatoryDome(plate, {-92, 88}, 0.5);
  ObservatoryDome(plate, {98, 90}, 0.42);
  Hall(plate, {0, 88}, 104, 16, 15, 1);
  Railing(plate, -52, 52, 71.5);
  for (const double side : {-1, 1}) {
    Tower(plate, {46 * side, 89}, 16, 15, 25);
    Dome(plate, {46 * side, 64}, 8, {0.25, Cut::Level, 1});
  }
  // Follows the long hall, whose top is at 88 - 16 = 72, so the dome's foot at 74 overlaps it and
  // seems to stand on the roof.
  ObservatoryDome(plate, {0, 74}, 1.15);
  Gateway(plate, {0, 88}, 9, 12);
}

void Telescope(Plate& plate) {
  NightSky(plate, {88, 26});
  Planet(plate, {-38, 22}, 1);
  Planet(plate, {-98, 36}, 0.55);
  Mountains(plate, 80, 24, 0.45);
  Street(plate, 84, 19, 40);
  Pavement(plate, 86);
  Railing(plate, plate.Left(), plate.Right(), 86, 6);
  Tower(plate, {-2, 92}, 20, 10, 36);
  plate.DrawRound(Box(-17, 90, 13, 95), kLitWall);
  // From here to the end, coordinates belong to the telescope: y runs along the tube, with the
  // mouth at -60, and the whole is turned by 58 degrees. Anything meant to stand upright must be
  // drawn above this line.
  const Plate::Placement placement(plate, {-2, 48}, 1, 58);
  plate.Line({0, 0}, {22, 0}, 2);
  plate.DrawRound(Box(17, -4.5, 23, 4.5), kSlate);
  // The brackets come before both tubes, which then cover their ends.
  for (const double y : {8, 22}) plate.Line({0, y}, {-11, y}, 1.2);
  plate.DrawRound(Box(-12.5, 2, -9, 27), {0.2, Cut::Upright, 1});
  plate.DrawRound(Box(-1.8, 38, 1.8, 48), kTiles);
  plate.DrawRound(Polygon(Mirrored({{7.5, -50}, {5.5, 32}, {3, 39}})), {0, Cut::Upright});
  for (const double y : {-30, -12, 12, 28}) plate.DrawRound(Box(-7.4, y, 7.4, y + 2.6), kTiles);
  plate.DrawRound(Box(-8.8, -60, 8.8, -46), {0.25, Cut::Upright, 1});
  plate.Draw(Oval({0, -60}, 8.8, 2.4), kBare);
  plate.Ink(Disc({3, 0}, 9));
  Wheel(plate, {3, 0}, 8.5, 8);
}

void RadioTelescopes(Plate& plate) {
  NightSky(plate, {-46, 18});
  Mountains(plate, 76, 24, 0.45);
  Grove(plate, Fir, Farmland(plate, 76, 2), 9);
  Dish(plate, {-48, 82}, 0.42, 32);
  Dish(plate, {56, 83}, 0.5, 20);
  Dish(plate, {-96, 90}, 0.68, 38);
  Dish(plate, {106, 88}, 0.58, -24);
  Dish(plate, {-4, 94}, 1.1, 28);
}

void PolarStation(Plate& plate) {
  NightSky(plate, {70, 44});
  Aurora(plate, 32);
  Mountains(plate, 68, 24, 0.4);
  Water(plate, 67);
  Steamer(plate, {-86, 76}, 1.05);
  Hills(plate, 81, 3, {0, Cut::Rolling, 0, 0.2});
  Truss(plate, {42, 84}, {42, 24}, 7, 1.5);
  Pennant(plate, {42, 24}, 5);
  // Guy wires leave the mast at y 32, below its top at 24, and end at the level of its foot.
  plate.Line(Polyline({{20, 84}, {42, 32}, {66, 84}}), 0.3);
  Dome(plate, {-22, 60}, 13, kBare);
  Hut(plate, {32, 86}, 0.95);
  Hut(plate, {-16, 90}, 1.35);
  Dish(plate, {92, 88}, 0.45, -30);
  for (double x = plate.Left(); x < plate.Right(); x += plate.Roll(6, 22)) {
    const QPointF foot(x, plate.Roll(94, plate.Bottom()));
    Rock(plate, foot, plate.Roll(2.5, 6));
  }
}

}  // namespace valmora::specimens::scenes
