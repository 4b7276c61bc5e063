/*
 * Draws six inland views, from windmills to vineyards, by layering shared parts on a Plate from
 * the sky forward. Calls that draw land, such as Farmland, Hills and Meadow, also return a
 * Skyline, and the scenes hand it to Grove or Village so that trees and houses stand on that
 * ground. Where such a call is itself an argument, the land is painted before the plants, because
 * arguments are evaluated before the call. The local helpers add a windmill, a glass vault and a
 * bunch of grapes, with some random variation taken from the plate.
 */
#include "specimens/motifs/parts/buildings.h"
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/parts/vehicles.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

void Windmill(Plate& plate, QPointF foot, double scale) {
  const Plate::Placement placement(plate, foot, scale);
  Tower(plate, {}, 27, 14, 44);
  plate.Ink(Arch({-2, 0}, 5, 9));
  Railing(plate, -17, 17, -14);
  // Braces run from under the gallery to the wall, which is about 12.6 from the axis at this
  // height. A new tower width needs a new 12.5.
  for (const double side : {-1, 1}) plate.Line({16 * side, -14}, {12.5 * side, -6}, 0.6);
  Dome(plate, {0, -44}, 8.5, kTiles);
  // Rolled once, before the loop, so the four sails stay at right angles: a roll of 30 gives 30,
  // 120, 210 and 300 degrees.
  const double turn = plate.Roll(20, 65);
  for (int sail = 0; sail < 4; ++sail) {
    // Made anew in each pass, so the turns do not add up and the hub is drawn afterwards in the
    // mill's own upright frame.
    const Plate::Placement arm(plate, {0, -46}, 1, turn + 90 * sail);
    plate.Draw(Box(0, -34, 7.5, -7), {0.02, Cut::Level, 1, 0.2});
    for (double y = -31; y < -7; y += 3) plate.Line({0, y}, {7.5, y});
    plate.Line({3.8, -34}, {3.8, -7});
    plate.Line({0, 0}, {0, -35.5}, 1.3);
  }
  plate.Draw(Disc({0, -46}, 1.8), kBare);
}

// A wall of panes under a rounded roof.
void GlassVault(Plate& plate, double x, double width, double height) {
  constexpr double kGround = 82;
  const QPainterPath vault = Arch({x, kGround}, width, height);
  plate.DrawRound(vault, {0.04, Cut::Rising});
  // Keeps what follows inside the vault until the function returns. The ribs and cross bars are
  // drawn longer than needed and rely on this.
  const Plate::Stencil stencil(plate, vault);
  Palm(plate, {x, kGround}, 0.8 * height);
  // Centre of the rounded top. A vault 44 wide and 62 high has it at y = 82 - 62 + 22 = 42.
  const QPointF hub(x, kGround - height + width / 2);
  for (int rib = -4; rib <= 4; ++rib) plate.Line(hub, hub + Polar(width, rib / 16.0));
  for (double inset = 0; inset < width / 2; inset += 4) {
    // Taking 2 * inset off the width and inset off the height leaves the hub where it is, so the
    // arches stay concentric and cross the ribs evenly.
    plate.Line(Arch({x, kGround}, width - 2 * inset, height - inset), inset == 0 ? 1.6 : 0.34);
  }
  for (double y = hub.y(); y < kGround; y += 6) plate.Line({x - width, y}, {x + width, y});
}

void Grapes(Plate& plate, QPointF stalk, double scale) {
  const Plate::Placement placement(plate, stalk, scale, plate.Roll(-6, 6));
  plate.DrawRound(Box(-11, -9, -9, 60), kTiles);
  plate.Line(Curve({{-6, 45}, {-13, 30}, {-7.5, 19}, {-12, 7}, {-6, -3}, {0, -2}, {0, 3}}), 1.1);
  for (const double side : {-1, 1}) {
    const QPointF leaf(8 * side, plate.Roll(-3, 1));
    plate.Draw(Star(leaf, 8, 5.4, 7), {0.15, Cut::Rising, 0, 0.55});
    for (int vein = 0; vein < 7; ++vein) plate.Line(leaf, leaf + Polar(7, vein / 7.0));
  }
  for (int row = 5; row >= 0; --row) {
    // The bunch swells and then narrows: rows 0 to 5 hold 3, 4, 4, 3, 2 and 1 berries. Going from
    // the lowest row up lets the upper berries overlap those beneath.
    const int berries = std::min(6 - row, 3 + row);
    for (int i = 0; i < berries; ++i) {
      const QPointF berry(3.7 * (i - (berries - 1) / 2.0) + plate.Roll(-0.4, 0.4), 3 + 3.2 * row);
      plate.DrawRound(Disc(berry, 2.3), {0.55, Cut::Rising, 1});
      plate.Fill(Disc(berry - QPointF(0.7, 0.7), 0.6), kBare);
    }
  }
}

}  // namespace

void Windmills(Plate& plate) {
  DaySky(plate, {46, 34});
  const Skyline fields = Farmland(plate, 67, 4);
  Grove(plate, Poplar, fields, 13, 28);
  Village(plate, fields, 0.55, 60);
  Windmill(plate, {-92, 80}, 0.55);
  Windmill(plate, {40, 78}, 0.48);
  Windmill(plate, {104, 84}, 0.7);
  Meadow(plate, 87);
  Windmill(plate, {-14, 90}, 1.05);
  Grove(plate, Wheat, {plate.Bottom()}, 19, 34);
}

void WaterMill(Plate& plate) {
  DaySky(plate, {-52, 26});
  Grove(plate, Poplar, Hills(plate, 60, 5, {0.2, Cut::Rolling, 1}), 15);
  Grove(plate, Oak, Meadow(plate, 72), 34, 44);
  Water(plate, 83);
  Masonry(plate, Box(-36, 70, 36, 86));
  Cottage(plate, {-1, 70}, 2.9);
  plate.Draw(Disc({20, 71}, 17), {0.75, Cut::Rising});
  plate.Line(Disc({20, 71}, 9), 1.4);
  for (int paddle = 0; paddle < 20; ++paddle) {
    // Twenty paddles, 18 degrees apart, reach 3.5 units past the disc of radius 17. The centre
    // (20, 71) is repeated in each wheel call, so move them together.
    plate.Line(QPointF(20, 71), QPointF(20, 71) + Polar(20.5, paddle / 20.0), 1.4);
  }
  Wheel(plate, {20, 71}, 18, 10);
  for (double x = 2; x < 42; x += 3) Billow(plate, plate.RollPoint({x, 87, 1, 4}), 3, 0.15);
  Gateway(plate, {-18, 86}, 12, 11);
  Grove(plate, Reeds, {plate.Bottom()}, 20, 46);
}

void ForestLodge(Plate& plate) {
  DaySky(plate, {36, 22});
  Mountains(plate, 62, 34, 0.35);
  Grove(plate, Fir, Hills(plate, 64, 4, {0.3, Cut::Rolling}), 17);
  const Skyline glade = Meadow(plate, 79);
  Cottage(plate, {30, 82}, 1.5);
  Cottage(plate, {-6, 85}, 2.7);

  Railing(plate, -50, 52, 91, 5);
  Grove(plate, Fir, {glade.level + 13, 3}, 56, 54);
}

void MountainLake(Plate& plate) {
  DaySky(plate, {-40, 24});
  Mountains(plate, 64, 40);
  Peak(plate, {6, 64}, 56, 0.68);
  Grove(plate, Fir, {64}, 11);
  Water(plate, 66, 1);
  Fleet(plate, 72, 0.6, 50);
  Sailboat(plate, {30, 88}, 0.85);
  Fir(plate, {-38, 80}, 32);
  Cottage(plate, {-20, 80}, 0.95);
  Crag(plate, {-24, 85}, 20, 7);
  Grove(plate, Fir, {plate.Bottom() + 3, 2}, 38, 72);
}

void Glasshouse(Plate& plate) {
  DaySky(plate, {48, 24});
  Grove(plate, Oak, Hills(plate, 72, 3, {0.2, Cut::Rolling}), 22, 50);
  Meadow(plate, 80);
  for (const double side : {-1, 1}) {
    GlassVault(plate, 47 * side, 22, 27);
    GlassVault(plate, 29 * side, 26, 40);
  }
  // The lantern goes before the main vault, whose top is at y = 82 - 62 = 20, so the vault covers
  // the lantern's foot at 23.
  Hall(plate, {0, 23}, 12, 8, 3, 1);
  Dome(plate, {0, 14}, 5.5, kTiles);
  GlassVault(plate, 0, 44, 62);
  // The long front hall comes after the vaults and hides their feet at y 82.
  Hall(plate, {0, 88}, 120, 8, 22, 1);
  Gateway(plate, {0, 88}, 10, 17);
  Grove(plate, Palm, {92, 3}, 52, 68);
}

void Vineyards(Plate& plate) {
  DaySky(plate, {-14, 28});
  const Skyline ridge = Farmland(plate, 52, 5);
  Grove(plate, Poplar, ridge, 17, 24);
  Village(plate, ridge, 0.6, 50);
  Hall(plate, {20, 62}, 11, 30, 1, 3);
  Roof(plate, {20, 31.5}, 13, 7, kTiles);
  Hall(plate, {0, 63}, 34, 15, 5, 2);
  Roof(plate, {0, 47.5}, 34, 8, kTiles);
  const Skyline slope = Hills(plate, 67, 3, {0.08, Cut::Rolling, 1, 0.25});
  // Depth grows by a factor, so rows lie close together far off and spread out towards the viewer.
  // It must start above 0, or it would never grow and the loop would not end.
  for (double depth = 3; depth < plate.Bottom() - 60; depth *= 1.27) {
    for (double row = plate.Left(); row < plate.Right(); row += 9) {
      // Spreads each column away from the middle as it comes nearer: at depth 22, row 18 is drawn
      // at x = 36. The height below uses the unspread row, which keeps a column on a straight
      // line.
      const double x = row * (1 + depth / 22);
      const double size = (1.1 + depth / 10) * plate.Roll(0.8, 1.2);
      const QPointF vine(x, slope.At(row) + depth);
      plate.Line(vine, vine + QPointF(0, 1.5 * size), 0.5);
      plate.Draw(Star(vine, size, 0.75 * size, 7), {0.2, Cut::Rising, 0, 0.85});
    }
  }
  Grapes(plate, {-38, 64}, 1.4);
  Grapes(plate, {88, 66}, 1.2);
}

}  // namespace valmora::specimens::scenes
