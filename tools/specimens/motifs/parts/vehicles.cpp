/*
 * Draws boats, a balloon and a train at a fixed size around a local origin, which a placement then
 * moves, scales and, at a negative scale, mirrors. Later shapes cover earlier ones, and much of
 * the drawing relies on that: smoke goes under its funnel, ropes under the basket, hulls over the
 * decks. Train composes Carriage and Engine inside its own placement, and Fleet scatters
 * Sailboats. Wheels rest on y = 0, the rail.
 */
#include "specimens/motifs/parts/vehicles.h"

#include "specimens/motifs/parts/buildings.h"

namespace valmora::specimens {
namespace {

// The balloon's outline, narrowed to a share of its width.
QPainterPath Envelope(double share) {
  return QTransform::fromScale(share, 1).map(
      Blob(Mirrored({{6, -19.3}, {16, -12.5}, {20, 0}, {15.5, 13}, {5, 25}, {4.5, 26}})));
}

// The trail drifts left, behind a vehicle that heads right, and flattens out, since x grows with
// puff to the power 1.5 but y only with its root. Puff 4 lies 4.4 sizes back and 2.2 up, before
// the random shift. The far, large puffs come first, so that the near ones overlap them.
void Smoke(Plate& plate, QPointF funnel, int puffs, double size) {
  for (int puff = puffs; puff > 0; --puff) {
    const QPointF drift(-1.1 * puff * std::sqrt(puff) / 2, -1.1 * std::sqrt(puff));
    // The rectangle is left, top, width and height, so the shift is up to 0.3 sideways and 0.4 up
    // or down.
    const QPointF centre = funnel + size * (drift + plate.RollPoint({-0.3, -0.4, 0.6, 0.8}));
    const double radius = size * (0.55 + 0.13 * puff) * plate.Roll(0.8, 1.15);
    Billow(plate, centre, radius, 0.45);
    Billow(plate, centre + radius * plate.RollPoint({-0.8, 0.2, 1.6, 0.5}), 0.6 * radius, 0.35);
  }
}

void Carriage(Plate& plate, double right) {
  // Nests in Train's placement, so `right` is in the train's units. The frame is 62 long and thus
  // reaches 2 beyond `right`, towards the next vehicle.
  const Plate::Placement placement(plate, {right - 60, 0});
  plate.Ink(Box(0, -10, 62, -6));
  plate.Draw(Box(2, -31, 58, -9), plate.Chance(0.5) ? kTiles : Shade{0.3});
  plate.Draw(Box(2, -28, 58, -17), kBare);
  Windows(plate, {3, -29, 54, 12}, 6, 1);
  plate.Draw(Polygon({{0, -31}, {5, -35}, {55, -35}, {60, -31}}), kDeep);
  for (const double x : {9, 19, 41, 51}) Wheel(plate, {x, -4.5}, 4.5, 8);
}

// Has no placement of its own and relies on the one Train has opened.
void Engine(Plate& plate) {
  Smoke(plate, {27, -45}, 11, 4.5);
  plate.Ink(Box(-40, -17, 36, -7));
  // Mirrored works about x = 0, so the funnel is shaped there first and then moved to 27.
  plate.DrawRound(Polygon(Mirrored({{2.6, -30}, {2.4, -38}, {5, -43}, {4, -45.5}})).translated(27, 0),
                  kSlate);
  for (const double x : {-6, 10}) plate.DrawRound(Arch({x, -30}, 7, 8.5), {0.15, Cut::Upright, 1});
  plate.Draw(Oval({34, -24.5}, 4, 7.5), kDeep);
  plate.Draw(Box(-20, -32.5, 34, -17), {0.12, Cut::Level, 0, 1});
  for (const double x : {-13, 1, 16, 23}) plate.Draw(Box(x, -32.7, x + 1.3, -17), {0.15, Cut::Level, 1});
  plate.WhiteLine(Polyline({{-20, -24}, {32, -24}}), 0.5);
  plate.Draw(Box(34, -36, 38.5, -31.5), kBare);
  plate.Draw(Box(-39, -40, -20, -16), kTiles);
  plate.Draw(Box(-37, -38, -22, -27), kBare);
  Windows(plate, {-37, -38.5, 15, 12}, 2, 1);
  plate.Draw(Star({-29.5, -22}, 3.6, 1.5, 8), kBare);
  plate.Draw(Polygon({{-42, -40}, {-38, -43}, {-21, -43}, {-17, -40}}), kDeep);
  plate.Draw(Box(-41, -17.5, 38, -16), kBare);
  for (double x = 38; x < 47; x += 2) plate.Line({36, -14}, {x, -1}, 0.8);
  for (const double x : {-28, -9, 10}) Wheel(plate, {x, -9}, 9, 14);
  for (const double x : {24, 33}) Wheel(plate, {x, -4}, 4, 8);
  plate.Draw(Box(22, -15, 34, -8.5), {0.05, Cut::Level, 0, 0.7});
  // The narrower white line on top leaves a dark edge 0.55 wide on either side of the rod. Both
  // are wider than a hairline and so grow with the placement.
  plate.Line(Polyline({{-29, -6}, {10, -6}, {23, -11.5}}), 2);
  plate.WhiteLine(Polyline({{-28, -6}, {10, -6}, {22, -11.1}}), 0.9);
}

}  // namespace

void Sailboat(Plate& plate, QPointF waterline, double scale) {
  const Plate::Placement placement(plate, waterline, scale);
  const bool tanned = plate.Chance(0.5);
  plate.Draw(
      Blob({{0, -24}, {0, -24}, {-7, -27}, {-7, -27}, {-9, -16}, {-12, -5.5}, {-12, -5.5}, {0, -5}, {0, -5}}),
      tanned ? kTiles : Shade{0, Cut::Upright, 0, 0.25});
  plate.Draw(Blob({{1, -27}, {1, -27}, {8.5, -16}, {13, -4.5}, {13, -4.5}, {2, -5.5}, {2, -5.5}, {3, -15}}),
             kBare);
  plate.Line({0.4, -2}, {0.4, -30}, 0.7);
  plate.Draw(Polygon({{-12, -3.5}, {0, -2.8}, {13.5, -4.4}, {9, 0.5}, {-10, 0.5}}), kDeep);
  plate.WhiteLine(Polyline({{-11, -2.3}, {0, -1.7}, {11.5, -3}}), 0.5);
  plate.Fill(Leaf({-15, 0.8}, {14, 0.8}, 1.3), kBare);
}

void Fleet(Plate& plate, double level, double scale, double clearing) {
  // `scale` also sets the spacing and must be above 0; boats are mirrored further down instead. At
  // scale 1 they are 30 to 70 apart.
  for (double x = plate.Left() + plate.Roll(5, 20); x < plate.Right(); x += scale * plate.Roll(30, 70)) {
    const double nearness = plate.Roll(0.6, 1.1);
    if (std::abs(x) < clearing) continue;
    // A larger nearness makes a boat both bigger and lower: 0.6 puts it 1.4 below `level`, 1.1
    // puts it 8.4 below.
    Sailboat(plate, {x, level + 14 * (nearness - 0.5)}, (plate.Chance(0.5) ? scale : -scale) * nearness);
  }
}

void Steamer(Plate& plate, QPointF waterline, double scale) {
  const Plate::Placement placement(plate, waterline, scale);
  Smoke(plate, {-7, -19}, 6, 1.7);
  plate.Line(Polyline({{-20, -5}, {-15, -18}, {10, -23}, {21, -7}}), 0.15);
  plate.Line({10, -5}, {10, -24}, 0.5);
  plate.Line({-15, -5}, {-15, -19}, 0.5);
  plate.DrawRound(Box(-8.5, -19, -5, -9), kTiles);
  plate.Fill(Box(-8.3, -17.5, -5.2, -16.2), kBare);
  // The upper deck ends at -9.5, where the lower one begins. The window count follows the width: 8
  // / 2.6 gives 3 and 19 / 2.6 gives 7.
  for (const QRectF& deck : {QRectF(-3, -14, 8, 4.5), QRectF(-12, -9.5, 19, 4.5)}) {
    plate.Draw(Box(deck.left(), deck.top(), deck.right(), deck.bottom()), kBare);
    Windows(plate, deck, qRound(deck.width() / 2.6), 1);
  }
  plate.Draw(Polygon({{-20, -5.5}, {8, -5.2}, {21.5, -7.5}, {17, 0.5}, {-17.5, 0.5}}),
             {0.85, Cut::Level, 0, 0.6});
  for (double x = -14; x < 16; x += 3.5) plate.Fill(Disc({x, -3.2}, 0.6), kBare);
  plate.Fill(Leaf({-24, 0.7}, {22, 0.7}, 1.4), kBare);
}

void Balloon(Plate& plate, QPointF centre, double scale) {
  const Plate::Placement placement(plate, centre, scale);
  for (const double x : {-1.0, -0.35, 0.35, 1.0}) plate.Line({5 * x, 25}, {3.2 * x, 33});
  plate.DrawRound(Polygon(Mirrored({{3.8, 32}, {3, 37.5}})), {0.45, Cut::Rising, 1});
  bool coloured = plate.Chance(0.5);
  // Above scale 1 the accent is certain and no dice are rolled for it.
  const Shade colour{0.5, Cut::Upright, scale > 1 || plate.Chance(0.5) ? 1.0 : 0.0};
  // From wide to narrow, each envelope covers the middle of the last and leaves a strip at both
  // sides, in alternating shades. At the widest point the strips are 2.8, 4, 4.8 and 5.4 wide, and
  // the central one is 6.
  for (const double share : {1.0, 0.86, 0.66, 0.42, 0.15}) {
    plate.DrawRound(Envelope(share), coloured ? colour : kBare);
    coloured = !coloured;
  }
  // The belt is drawn past the radius of 20, and the stencil trims it to the outline. It lasts to
  // the end of the function, so anything added below is clipped too.
  const Plate::Stencil stencil(plate, Envelope(1));
  const double belt = plate.Roll(-5, 2);
  plate.Line(Curve({{-21, belt}, {0, belt + 3}, {21, belt}}), 6);
  for (double x = -17.5; x < 20; x += 5) {
    // The square term bends the row of stars along with the belt: 3 below its ends in the middle,
    // and about 1 below them at x = 17.5.
    plate.Fill(Star({x, belt + 3 - x * x / 150}, 2.3, 1, 4), {0.05, Cut::Level, 1});
  }
}

void Train(Plate& plate, QPointF rail, double scale, int carriages) {
  const Plate::Placement placement(plate, rail, scale);
  // The carriages are 61 apart and their frames 62 long, so neighbours overlap by 1; the first
  // frame ends at -40, where the engine's begins. The engine comes last, so that its smoke passes
  // in front of them.
  for (int i = 0; i < carriages; ++i) Carriage(plate, -42 - 61 * i);
  Engine(plate);
}

}  // namespace valmora::specimens
