/*
 * Composes whole views of towns, castles and fairgrounds by calling the shared parts from back to
 * front: sky, distant rows, main building, then foreground. Coordinates are plate units, mostly
 * fixed, and nothing links a wall to the roof, clock or spire on it, so these have to be moved
 * together. Many feet end below the top of something drawn later, which hides them; changing the
 * order would bare them. Things beyond 60 to either side show in full only on boxes wider than the
 * stage.
 */
#include "specimens/motifs/parts/buildings.h"
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/parts/vehicles.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

// The spire starts where the tower ends: with the foot at y = 62 and a height of 26, at 36.
void Turret(Plate& plate, QPointF foot, double width, double height) {
  Tower(plate, foot, 1.08 * width, width, height);
  Spire(plate, foot - QPointF(0, height), width, 1.4 * width);
}

void Keep(Plate& plate, QPointF foot, double width, double height) {
  Tower(plate, foot, 1.1 * width, width, height);
  Battlements(plate, foot - QPointF(0, height), width + 3);
}

// Centred on x = 0 and given by half its width, unlike Turret and Keep, which take the whole
// width.
void Rampart(Plate& plate, double half_width, double top, double foot) {
  Masonry(plate, Box(-half_width, top, half_width, foot));
  Battlements(plate, {0, top}, 2 * half_width);
}

// A striped canopy with a scalloped hem.
void Canopy(Plate& plate, QPointF foot, double half_width, double height) {
  // An odd number, so that both outer stripes are tiled. The plain ones between them darken to the
  // right, from 0.02 to 0.18.
  constexpr int kStripes = 11;
  const Plate::Placement placement(plate, foot);
  const double stripe = 2 * half_width / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    const double left = i * stripe - half_width;
    const double right = left + stripe;
    const Shade shade = i % 2 == 0 ? kTiles : Shade{0.02 * i};
    // The scallop goes first and the stripe covers its upper part, leaving it to hang 0.8 of a
    // stripe below the hem.
    plate.Draw(Disc({left + stripe / 2, 0.3 * stripe}, stripe / 2), shade);
    plate.Draw(Polygon({{left, 0},
                        {0.4 * left, -0.48 * height},
                        {0, -height},
                        {0.4 * right, -0.48 * height},
                        {right, 0}}),
               shade);
  }
  Pennant(plate, {0, -height}, 5);
}

// The clearing is measured to a booth's middle, and a canopy reaches up to 13 further in. Callers
// allow for this: 42 keeps canopies at least 29 from the centre, outside a hall that ends at 26.
void Booths(Plate& plate, double level, double clearing) {
  for (double x = plate.Left(); x < plate.Right(); x += plate.Roll(24, 40)) {
    if (std::abs(x) < clearing) continue;
    const double half_width = plate.Roll(8, 13);
    Hall(plate, {x, level}, 1.7 * half_width, 11, 2 + plate.Pick(2), 1);
    Canopy(plate, {x, level - 11}, half_width, plate.Roll(8, 16));
  }
}

void CarouselHorse(Plate& plate, QPointF saddle) {
  const Plate::Placement placement(plate, saddle);
  plate.Draw(Leaf({-6, 0}, {-11, 6}, 3), kTiles);
  plate.Draw(Polygon({{-7, 1},   {-5, -1},    {2, -1},  {4, -6},      {5.5, -8.5}, {6.3, -7},  {10, -3.5},
                      {9, -2.3}, {6.8, -3.4}, {6.6, 2}, {10, 3},      {9.6, 7.5},  {8.6, 7.3}, {8.5, 4.5},
                      {4, 4.8},  {-3, 4.4},   {-5, 7},  {-8.5, 10.5}, {-9.3, 9.6}, {-6.8, 6}}),
             kBare);
  plate.Draw(Oval({-0.5, 0.4}, 2.4, 2), kTiles);
}

}  // namespace

void OldTown(Plate& plate) {
  DaySky(plate, {38, 20}, 60);
  Street(plate, 60, 22);
  Turret(plate, {-88, 62}, 8, 28);
  Turret(plate, {44, 62}, 7, 26);
  Hall(plate, {92, 62}, 16, 24, 3, 3);
  Dome(plate, {92, 37}, 8, kTiles);
  Hall(plate, {8, 64}, 36, 22, 5, 2);
  Roof(plate, {8, 41.5}, 36, 11);
  Hall(plate, {-16, 64}, 14, 37, 2, 4);
  Clock(plate, {-16.5, 34}, 4.5);
  Spire(plate, {-16, 26.5}, 14, 18);
  // This row stands nearer than the halls, whose feet are at 62 to 64, and hides them. The water
  // then starts at its foot, and the arcade goes over the water.
  Street(plate, 80, 29);
  Water(plate, 80);
  Arcade(plate, 80, 96, 26);
}

void Castle(Plate& plate) {
  DaySky(plate, {-50, 26});
  Mountains(plate, 70, 30, 0.35);
  // The village takes the skyline that the fields return, so the fields must be drawn first.
  const Skyline fields = Farmland(plate, 72, 3);
  Village(plate, fields, 0.6, 60);
  Turret(plate, {-20, 66}, 9, 34);
  Hall(plate, {12, 66}, 32, 26, 4, 3);
  Roof(plate, {12, 39.5}, 32, 10);
  Turret(plate, {28, 66}, 7, 33);
  Turret(plate, {-5, 66}, 13, 41);
  // The wall starts at 63 and covers the feet of the buildings behind it, which stand at 66.
  Rampart(plate, 40, 63, 82);
  Keep(plate, {-40, 82}, 13, 31);
  Turret(plate, {42, 82}, 12, 27);
  Gateway(plate, {0, 82}, 10, 14);
  Crag(plate, {0, 98}, 58, 16);
  // The level follows the plate's bottom edge, so the oaks stay in the foreground of a tall box. A
  // clearing of 62 keeps them off the stage, and a box no wider than the stage gets none.
  Grove(plate, Oak, {plate.Bottom() - 2, 3}, 27, 62);
}

void TownHall(Plate& plate) {
  DaySky(plate, {-36, 24});
  Street(plate, 84, 38, 48);
  Pavement(plate, 84);
  Roof(plate, {0, 54}, 84, 14);
  Hall(plate, {0, 74}, 84, 20, 12, 2);
  Hall(plate, {0, 87}, 84, 14, 8, 1);
  for (const double side : {-1, 1}) Turret(plate, {44 * side, 87}, 8, 39);
  // The tower is stacked by hand: the shaft below rises from 88 to 30, this storey from 30 to 20,
  // and the dome sits at 19.
  Hall(plate, {0, 30}, 11, 10, 2, 1);
  Dome(plate, {0, 19}, 5.5, kTiles);
  Pennant(plate, {0, 13}, 6);
  Hall(plate, {0, 88}, 19, 58, 2, 5);
  Clock(plate, {-0.5, 39}, 7);
  Gateway(plate, {-0.5, 88}, 9, 14);
  for (const double x : {-96, -58, 62, 108}) StreetLamp(plate, {x, 96}, 28);
}

void TownGate(Plate& plate) {
  DaySky(plate, {54, 22});
  Street(plate, 70, 34, 34);
  Pavement(plate, 86);
  // Reaches 2 past both edges of the plate, so the ends of the wall stay out of sight.
  Rampart(plate, plate.Right() + 2, 69, 87);
  Roof(plate, {0, 37}, 36, 13);
  Masonry(plate, Box(-18, 50, 18, 88));
  Hall(plate, {0, 53}, 36, 16, 5, 1);
  Gateway(plate, {0, 88}, 20, 29);
  for (const double side : {-1, 1}) {
    // The keep drawn next is 50 high from 90 and ends at 40, so it covers the lower part of the
    // spire, which starts at 36, wherever its battlements rise that far.
    Spire(plate, {27 * side, 36}, 19, 26);
    Keep(plate, {27 * side, 90}, 20, 50);
  }
  Keep(plate, {-92, 89}, 14, 32);
  Turret(plate, {100, 89}, 13, 34);
  for (const double x : {-56, 62, 78}) Oak(plate, {x, 95}, plate.Roll(24, 34));
}

void FerrisWheel(Plate& plate) {
  constexpr int kCabins = 14;
  constexpr QPointF kHub(0, 44);
  DaySky(plate, {-58, 28});
  Street(plate, 82, 26, 44);
  // Meadow paints the ground while the arguments are evaluated, so it is finished before Grove
  // plants the first oak on it.
  Grove(plate, Oak, Meadow(plate, 83), 17);
  for (const double radius : {36, 32, 17}) plate.Line(Disc(kHub, radius), 0.8);
  plate.Line(Star(kHub, 36, 32, 2 * kCabins));
  plate.Line(Star(kHub, 32, 17, kCabins));
  for (int cabin = 0; cabin < kCabins; ++cabin) {
    // The factor 1.0 prevents an integer division, which would put every cabin at the same place.
    const QPointF pivot = kHub + Polar(36, 1.0 * cabin / kCabins);
    plate.Line(kHub, pivot, 0.5);
    // Moves but does not turn, so each cabin hangs upright. The lowest pivot is at 44 + 36 = 80
    // and its cabin ends at 88, just above the hall, whose top is at 89.
    const Plate::Placement placement(plate, pivot);
    plate.Draw(Polygon(Mirrored({{0, -0.5}, {3.8, 2}, {3.8, 6}, {2.5, 8}})),
               plate.Chance(0.5) ? kTiles : kSlate);
    for (const double x : {-2.9, 0.4}) plate.Fill(Box(x, 2.4, x + 2.5, 5), kBare);
  }
  for (const double side : {-1, 1}) Truss(plate, {20 * side, 92}, kHub, 6, 2);
  // Covers the point where the spokes and both trusses meet, so it has to follow them.
  plate.Draw(Star(kHub, 7, 3.5, 8), {0.2, Cut::Level, 1});
  Hall(plate, {0, 96}, 52, 7, 11, 1);
  Booths(plate, 95, 42);
}

void Carousel(Plate& plate) {
  DaySky(plate, {52, 22});
  Grove(plate, Oak, Hills(plate, 76, 3, {0.2, Cut::Rolling}), 36, 48);
  Pavement(plate, 82);
  Booths(plate, 88, 64);
  plate.Draw(Box(-41, 42, 41, 84), {0.95, Cut::Upright, 0, 0.5});
  // Poles are white to show against the dark interior, and each horse hides part of its own.
  // Horses alternate between 62 and 70; the higher ones reach up to 53.5, which clears the
  // scallops that end near 50.
  for (int horse = -2; horse <= 2; ++horse) {
    const double x = 15.5 * horse;
    plate.WhiteLine(Polyline({{x, 44}, {x, 84}}), 0.9);
    CarouselHorse(plate, {x, horse % 2 == 0 ? 70.0 : 62.0});
  }
  Canopy(plate, {0, 43}, 48, 31);
  // Hides the canopy's straight hem and the tops of the poles, and leaves the scallops showing
  // below 44.
  plate.DrawRound(Box(-48, 38, 48, 44), kSlate);
  for (double x = -44; x < 48; x += 8) plate.Fill(Star({x, 41}, 2.6, 1.1, 5), kBare);
  plate.DrawRound(Box(-46, 84, 46, 88), {0.3, Cut::Upright, 1});
  plate.DrawRound(Box(-50, 88, 50, 92), kLitWall);
}

}  // namespace valmora::specimens::scenes
