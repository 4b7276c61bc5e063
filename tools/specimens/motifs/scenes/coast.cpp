/*
 * Draws four sea views onto a Plate that the caller passes in. Each view runs from back to front:
 * the sky first, then land or water, then the large figures, so later calls cover earlier ones and
 * the order of the lines is the depth of the picture. Mast and HarbourCrane build their figures
 * around a local origin through a Placement, which lasts until its object leaves the block. Y
 * grows downward, so points above a figure's foot have negative y.
 */
#include "specimens/motifs/parts/buildings.h"
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/parts/vehicles.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

void SquareSail(Plate& plate, double top, double height, double half_width) {
  const double hem = top + height;
  const double foot = 1.2 * half_width;
  QPainterPath sail(QPointF(-half_width, top + 1));
  sail.lineTo(half_width, top - 1);
  sail.quadTo(foot + 4, top + height / 2, foot, hem - 1);
  sail.quadTo(2, hem - 5, -foot + 1, hem + 0.5);
  sail.quadTo(-half_width + 3, top + height / 2, -half_width, top + 1);
  plate.DrawRound(sail, {0, Cut::Upright, 0.5});
  plate.Line({-half_width - 1.5, top + 1.1}, {half_width + 1.5, top - 1.1}, 0.8);
}

void Mast(Plate& plate, double x, double scale) {
  const Plate::Placement placement(plate, {x, 74}, scale);
  for (const double spread : {-10, -7, -4}) plate.Line({spread, 2}, {0, -36}, 0.3);
  plate.Line({0, 4}, {0, -62}, 1.1);
  Pennant(plate, {0, -62}, 4);
  // Each sail starts where the one above it ends: -58 + 10 = -48, -48 + 13 = -35, -35 + 14 = -21.
  // If one height changes, the tops below it must move too.
  SquareSail(plate, -58, 10, 5.5);
  SquareSail(plate, -48, 13, 7.5);
  SquareSail(plate, -35, 14, 9.5);
  SquareSail(plate, -21, 16, 11);
}

// jib_tip is in the crane's own units, measured from foot before scaling. The scenes pass a
// negative scale to turn the jib to the left.
void HarbourCrane(Plate& plate, QPointF foot, double scale, QPointF jib_tip) {
  const Plate::Placement placement(plate, foot, scale);
  for (const double side : {-1, 1}) Truss(plate, {10 * side, 0}, {4 * side, -26}, 3, 4);
  Truss(plate, {-8, -13}, {8, -13}, 3, 3);
  Truss(plate, {-2, -36}, {-5, -54}, 6, 1.5);
  Truss(plate, {5, -31}, jib_tip, 5.5, 1.5);
  plate.Line(Polyline({{-13, -34}, {-5, -54}, jib_tip, jib_tip + QPointF(0, 17)}), 0.45);
  plate.Draw(Box(-14, -36, 8, -26), kTiles);
  plate.Draw(Box(-3, -34.5, 7, -29), kBare);
  Windows(plate, {-3, -34.5, 10, 5.5}, 3, 1);
  // Nested in the crane's placement, so the load stays at the end of the rope wherever the jib
  // points. A tip at (30, -62) puts this origin at (30, -45).
  const Plate::Placement load(plate, jib_tip + QPointF(0, 17));
  plate.Line(Polygon({{0, 0}, {5, 5}, {-5, 5}}));
  plate.Draw(Box(-6, 5, 6, 11), kTiles);
}

void Cargo(Plate& plate, double level) {
  for (double x = plate.Left(); x < plate.Right(); x += plate.Roll(10, 15)) {
    // A pick of 0 leaves bare ground. At level 76 the third tier spans y 62.5 to 67.
    for (int tier = plate.Pick(4); tier > 0; --tier) {
      plate.Draw(Box(x, level - 4.5 * tier, x + 10, level - 4.5 * (tier - 1)),
                 {plate.Roll(0, 0.7), Cut::Upright, 1.0 * plate.Pick(2)});
    }
  }
}

}  // namespace

void Lighthouse(Plate& plate) {
  DaySky(plate, {-48, 46});
  const QPointF lamp(0, 21);
  for (const double side : {-1, 1}) {
    for (int beam = -3; beam <= 3; ++beam) {
      // Angles are fractions of a turn, so 0.25 * side sends one fan to each side. The middle beam
      // is 105 long and the outer ones 63.
      plate.Fill(Leaf(lamp, lamp + Polar(105 - 14 * std::abs(beam), 0.25 * side + 0.011 * beam), 1.7),
                 {0.4, Cut::Level, 1});
    }
  }
  Mountains(plate, 66, 13, 0.35);
  Water(plate, 66);

  Fleet(plate, 66, 0.75, 52);
  Waves(plate, 82);
  Cottage(plate, {22, 76}, 1.1);
  Tower(plate, {0, 78}, 21, 12, 50);
  for (const double y : {37, 56}) {
    // Follows the tower's wall, so the bands fit it: 6 at y 28 and 10.5 at y 78, half of the 12
    // and 21 passed to Tower. Change both together.
    const auto half_width = [](double at) { return 6 + 0.09 * (at - 28); };
    plate.DrawRound(Polygon(Mirrored({{half_width(y), y}, {half_width(y + 9), y + 9}})), kTiles);
  }
  plate.DrawRound(Polygon(Mirrored({{6, 30.5}, {9.5, 27}})), kSlate);
  plate.Draw(Box(-5, 16, 5, 27), kBare);
  plate.Draw(Star(lamp, 4.5, 1.6, 8), kTiles);
  Railing(plate, -9.5, 9.5, 27, 3);
  Dome(plate, {0, 15.5}, 5.5, kSlate);
  Pennant(plate, {0, 10}, 4);
  Crag(plate, {6, 92}, 40, 18);
  Waves(plate, 97);
}

void FishingHarbour(Plate& plate) {
  DaySky(plate, {40, 20}, 55);
  const Skyline hill = Hills(plate, 42, 7, {0.2, Cut::Rolling, 0.6});
  Grove(plate, Fir, hill, 11);
  // Shares the hill's swell and phase but sits 5 units lower, so the houses follow the same
  // contour.
  Village(plate, {hill.level + 5, hill.swell, hill.phase}, 0.5);
  Street(plate, 66, 21);
  Water(plate, 71);
  Masonry(plate, Box(plate.Left() - 1, 66, plate.Right() + 1, 72));
  Fleet(plate, 81, 1.1, 62);
  Sailboat(plate, {-38, 88}, -1.5);
  Steamer(plate, {18, 92}, 1.6);
}

void SailingShip(Plate& plate) {
  DaySky(plate, {-62, 44});
  Mountains(plate, 70, 14, 0.3);
  Water(plate, 69);
  Fleet(plate, 68, 0.8, 70);
  Waves(plate, 82);
  for (int jib = 0; jib < 3; ++jib) {
    const QPointF tack(60 - 7 * jib, 62 + 2.6 * jib);
    const QPointF head(25, 20 + 9 * jib);
    plate.Line(head, tack);
    plate.DrawRound(Polygon({Along(head, tack, 0.15), tack, {40.0 - 3 * jib, 61.0 + 2 * jib}}), kBare);
  }
  // The upper points lie about one unit below the mast heads, as 74 - 62 * 1.03 is about 10 for
  // the middle mast. New mast scales need new points here.
  plate.Line(Polyline({{-48, 68}, {-28, 24}, {-2, 12}, {24, 19}}), 0.3);
  plate.Draw(Polygon({{-30, 46}, {-44, 38}, {-53, 64}, {-30, 66}}), {0.15, Cut::Upright, 1, 0.45});
  Mast(plate, -28, 0.82);
  Mast(plate, -2, 1.03);
  Mast(plate, 24, 0.9);
  plate.Line({38, 72}, {62, 61.5}, 1.2);
  // Comes after the masts to cover their feet. Points listed twice mark sharp corners of the
  // outline, so keep both copies.
  plate.Draw(Blob({{-49, 68},
                   {-49, 68},
                   {-28, 72},
                   {0, 74},
                   {26, 73},
                   {46, 68.5},
                   {46, 68.5},
                   {40, 79},
                   {33, 89},
                   {33, 89},
                   {-40, 89},
                   {-40, 89},
                   {-46, 78}}),
             {0.65, Cut::Level, 0, 1});
  plate.WhiteLine(Curve({{-46.5, 73.5}, {-28, 77}, {0, 79}, {26, 78}, {42, 74}}), 2.8);
  // The parabola keeps the ports on the white band: y is 79 amidships and 77.04 at x = -28, where
  // the band passes 77.
  for (double x = -40; x < 40; x += 6) plate.Ink(Box(-0.9, -0.8, 0.9, 0.8).translated(x, 79 - x * x / 400));
  Waves(plate, 89);
}

void HarbourCranes(Plate& plate) {
  DaySky(plate, {8, 34});
  Street(plate, 74, 20, 56);
  HarbourCrane(plate, {-104, 76}, 0.75, {30, -62});
  HarbourCrane(plate, {96, 76}, -0.85, {34, -52});
  Cargo(plate, 76);
  HarbourCrane(plate, {-38, 76}, 1.05, {36, -62});
  HarbourCrane(plate, {44, 76}, -0.85, {26, -66});
  Water(plate, 80);
  Masonry(plate, Box(plate.Left() - 1, 76, plate.Right() + 1, 81));
  Steamer(plate, {2, 93}, -1.7);
  Steamer(plate, {-86, 92}, 0.7);
  Sailboat(plate, {76, 94}, 0.7);
}

}  // namespace valmora::specimens::scenes
