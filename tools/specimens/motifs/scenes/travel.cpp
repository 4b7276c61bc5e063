/*
 * Draws seven views of travel by air, rail, cable and bridge. Distant land goes down first and the
 * vehicle or structure that gives the view its subject comes late, so it stands in front. Where
 * parts must meet, they share one source: a level for track and train, a formula for cable and
 * cabins, one hull path for the airship. Track and Gondola are local helpers; balloons, trains and
 * buildings come from the included parts.
 */
#include "specimens/motifs/parts/buildings.h"
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/parts/vehicles.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

void Track(Plate& plate, double level) {
  Pavement(plate, level + 1);
  for (double x = plate.Left(); x < plate.Right(); x += 5) plate.Ink(Box(x, level + 1, x + 2.6, level + 3));
  // Drawn last to cover the tops of the sleepers. It runs one unit past both sides, so its end
  // edges fall off the plate.
  plate.Draw(Box(plate.Left() - 1, level, plate.Right() + 1, level + 1.2), kBare);
}

// The origin is the point on the cable, and the cabin hangs below it from y 12 to 33. Callers can
// therefore pass a cable point straight in as grip.
void Gondola(Plate& plate, QPointF grip, double scale) {
  const Plate::Placement placement(plate, grip, scale);
  plate.Line(Polyline({{0, 0}, {2.5, 5}, {0, 12}}), 1.3);
  for (const double x : {-2.4, 2.4}) plate.Draw(Disc({x, -0.24 * x}, 1.7), kBare);
  plate.DrawRound(Polygon(Mirrored({{9, 12}, {13, 15}, {14, 25}, {11, 33}})), kTiles);
  plate.Draw(Box(-12, 15.5, 12, 25), kBare);
  Windows(plate, {-12, 15, 24, 10.5}, 4, 1);
  plate.Draw(Star({0, 29}, 3, 1.3, 4), kBare);
  plate.Line({-10, 12}, {10, 12}, 1.4);
}

}  // namespace

void Balloons(Plate& plate) {
  DaySky(plate, {-46, 56}, 75);
  Mountains(plate, 78, 18, 0.35);
  const Skyline fields = Farmland(plate, 78, 3);
  Grove(plate, Poplar, fields, 9);
  Village(plate, {90, 3}, 0.55);
  Balloon(plate, {-104, 48}, 0.5);
  Balloon(plate, {-76, 26}, 0.62);
  Balloon(plate, {-42, 34}, 0.42);
  Balloon(plate, {45, 46}, 0.62);
  Balloon(plate, {78, 22}, 0.36);
  Balloon(plate, {106, 40}, 0.75);
  Balloon(plate, {0, 34}, 1.35);
}

void Airship(Plate& plate) {
  DaySky(plate, {66, 52}, 80);
  Mountains(plate, 84, 22, 0.35);
  Street(plate, 88, 17);
  Street(plate, plate.Bottom(), 21);
  Balloon(plate, {-88, 36}, 0.6);
  Balloon(plate, {98, 28}, 0.45);
  // From here on the drawing is in the airship's frame, tilted by -5 degrees around (2, 34). The
  // streets and balloons have to come earlier.
  const Plate::Placement placement(plate, {2, 34}, 1, -5);
  for (const double side : {-1, 1}) {
    plate.Draw(Polygon({{-30, 12 * side}, {-47, 20 * side}, {-57, 19 * side}, {-53, 2 * side}}), kTiles);
  }
  // The struts start at y 15, inside the hull, and end at 24, inside the cabin. Both are drawn
  // later and hide the ends.
  for (double x = -14; x < 22; x += 8) plate.Line(Polyline({{x - 4, 15}, {x, 24}, {x + 4, 15}}));
  plate.Draw(Polygon({{-17, 23}, {23, 23}, {19, 30}, {-13, 30}}), {0.2, Cut::Level, 1});
  Windows(plate, {-13, 23.5, 32, 5.5}, 8, 1);
  plate.Ink(Leaf({-19, 21}, {-19, 32}, 1.6));
  const QPainterPath hull =
      Blob({{-57, 0}, {-34, -13}, {8, -18}, {42, -13}, {54, 0}, {42, 13}, {8, 18}, {-34, 13}});
  plate.Draw(hull, {0, Cut::Level, 0, 0.72});
  // Squeezes the hull in height only, so the seams still meet at nose and tail: share 0.6 brings
  // the widest point from 18 to 10.8.
  for (const double share : {0.25, 0.6, 0.86}) plate.Line(QTransform::fromScale(1, share).map(hull), 0.3);
  // Trims the hoops, which run to 19 on either side while the hull reaches 18. It stays in force
  // until the function returns, so parts outside the hull must be drawn before it.
  const Plate::Stencil stencil(plate, hull);
  for (double x = -42; x < 50; x += 11) plate.Line(Curve({{x, -19}, {x + 2.5, 0}, {x, 19}}), 0.3);
  plate.Draw(Disc({18, 0}, 8), kTiles);
  plate.Draw(Star({18, 0}, 7.5, 3, 8), kBare);
}

void SteamEngine(Plate& plate) {
  DaySky(plate, {66, 28});
  Mountains(plate, 70, 26, 0.3);
  const Skyline fields = Farmland(plate, 70, 3);
  Grove(plate, Poplar, fields, 20, 58);
  Village(plate, fields, 0.7, 66);
  Track(plate, 88);
  StreetLamp(plate, {76, 88}, 36);
  Train(plate, {-2, 88}, 1.15, 3);
}

void RailwayStation(Plate& plate) {
  DaySky(plate, {-60, 24});
  Street(plate, 82, 30, 70);
  for (const double side : {-1, 1}) {
    Roof(plate, {50 * side, 60}, 40, 9, kTiles);
    Hall(plate, {50 * side, 84}, 40, 24, 6, 2);
  }
  Masonry(plate, Arch({0, 84}, 62, 64));
  plate.Draw(Arch({0, 66}, 50, 40), {0.9, Cut::Upright, 0, 0.5});
  for (int bar = -5; bar <= 5; ++bar) {
    // The fan starts from the centre of the window's round top: 66 - 40 + 25 = 51, with radius 25.
    // Bars at -5 to 5 twentieths of a turn fill the upper half circle.
    plate.WhiteLine(Polyline({{0, 51}, QPointF(0, 51) + Polar(25, bar / 20.0)}), 0.5);
    plate.WhiteLine(Polyline({{4.2 * bar, 51}, {4.2 * bar, 66}}), 0.5);
  }
  // Adding the 15 units between 51 and 66 to the radius keeps these arches centred on the same
  // point as the fan.
  for (const double radius : {13, 19}) plate.WhiteLine(Arch({0, 66}, 2 * radius, 15 + radius), 0.5);
  Clock(plate, {0, 49}, 8);
  Hall(plate, {0, 84}, 56, 18, 5, 1);
  for (const double side : {-1, 1}) {
    Hall(plate, {33 * side, 84}, 11, 52, 1, 5);
    Dome(plate, {33 * side, 31}, 5.5, kTiles);
    Pennant(plate, {33 * side, 25}, 6);
  }
  Track(plate, 84);
  Train(plate, {-52, 95}, 0.42, 4);
  for (const double x : {22, 62, 102}) StreetLamp(plate, {x, 96}, 22);
}

void Viaduct(Plate& plate) {
  DaySky(plate, {52, 20}, 55);
  Mountains(plate, 70, 54, 0.36);
  Grove(plate, Fir, Hills(plate, 72, 4, {0.3, Cut::Rolling, 1}), 11);
  Water(plate, 84);
  Train(plate, {26, 44}, 0.36, 4);
  Arcade(plate, 44, 94, 29);
  for (const double x : {-102, -44, 46, 100}) Crag(plate, {x, 99}, plate.Roll(8, 15), plate.Roll(8, 14));
  Grove(plate, Fir, {plate.Bottom() + 2, 3}, 34, 52);
}

void CableCar(Plate& plate) {
  DaySky(plate, {-44, 18}, 60);
  Mountains(plate, 76, 48, 0.4);
  Peak(plate, {38, 80}, 58, 0.55);
  const Skyline alp = Hills(plate, 80, 5, {0.1, Cut::Rolling, 1, 0.4});
  Grove(plate, Fir, alp, 15);
  Village(plate, {92, 2}, 0.75);
  // One straight line serves pylons, cables and cabins, so changing it moves them all. It rises to
  // the right: y is 25.36 at x = -8 and 11.42 at x = 74.
  const auto cable = [](double x) { return QPointF(x, 24 - 0.17 * x); };
  for (const double x : {-54, 104}) {
    Truss(plate, {x, 98}, cable(x), 12, 3);
    plate.Line(cable(x - 7), cable(x + 7), 2.2);
  }
  // The second cable runs 1.6 higher; the cabins hang from the first.
  for (const QPointF sag : {QPointF(0, 0), QPointF(0, -1.6)}) {
    plate.Line(cable(plate.Left()) + sag, cable(plate.Right()) + sag, 0.55);
  }
  Gondola(plate, cable(-8), 1.35);
  Gondola(plate, cable(-92), 0.7);
  Gondola(plate, cable(74), 0.7);
}

void SuspensionBridge(Plate& plate) {
  constexpr double kPylon = 40;
  constexpr double kDeck = 66;
  DaySky(plate, {0, 30});
  Mountains(plate, 76, 26, 0.3);
  Street(plate, 79, 13);
  Water(plate, 79, 1);
  QList<QPointF> cable;
  // Starts on a multiple of 4, so the steps land exactly on the middle and on both pylons at 40,
  // and the cable's peaks are not cut off.
  for (double x = -4 * std::ceil(plate.Right() / 4); x < plate.Right() + 4; x += 4) {
    // Runs from 0 in the middle to 1 at a pylon, then back to 0 at 125 on the far side. Squared
    // below, it gives y 61, 51.25 and 22 at x = 0, 20 and 40. The floor of 0 stops the square from
    // rising again past 125.
    const double slack = std::abs(x) < kPylon ? x / kPylon : std::max(0.0, 1 - (std::abs(x) - kPylon) / 85);
    cable << QPointF(x, kDeck - 5 - 39 * slack * slack);
    plate.Line(cable.last(), {x, kDeck});
  }
  plate.Line(Polyline(cable), 1.2);
  plate.Fill(Box(plate.Left(), kDeck, plate.Right(), kDeck + 4), {0.3, Cut::Level, 1});
  Truss(plate, {plate.Left(), kDeck + 2}, {plate.Right(), kDeck + 2}, 4, 4);
  for (const double x : {-kPylon, kPylon}) {
    // The pylon's top is at 84 - 62 = 22, where the cable peaks.
    Hall(plate, {x, 84}, 13, 62, 1, 4);
    Spire(plate, {x, 21.5}, 12, 11);
    Tower(plate, {x, 91}, 21, 17, 11);
  }
  Steamer(plate, {0, 92}, 0.95);
  Fleet(plate, 87, 0.7, 60);
}

}  // namespace valmora::specimens::scenes
