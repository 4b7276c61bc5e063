/*
 * Draws two animal scenes: deer at the edge of a forest and cranes by the water. Each animal is a
 * function that takes a foot or a place and a scale, and builds the body in local units from the
 * far side to the near one. Smaller pieces such as Antler, CraneHead and Wing are drawn around
 * their own origin, so the animal opens a Placement for the joint and lets them turn there. The
 * scenes lay sky, land and trees first and add the animals afterwards. Negative scales turn a
 * figure to face the other way.
 */
#include "specimens/motifs/parts/plants.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens::scenes {
namespace {

void Antler(Plate& plate, QPointF root, double scale) {
  const Plate::Placement placement(plate, root, scale);
  plate.Line(Curve({{0, 0}, {5, -4}, {10, -10}, {11, -17}, {8, -24}}), 1.3);
  const QLineF tines[] = {{2, -2, 1.5, -9},    {6, -5, 5, -14},    {9, -8, 17, -12},
                          {10.5, -12, 6, -19}, {11, -15, 16, -23}, {9, -22, 7, -28}};
  // Starts each tine an eighth of its length behind its root, so that its thin end is buried in
  // the main beam.
  for (const QLineF& tine : tines) plate.Ink(Leaf(tine.p1() - (tine.p2() - tine.p1()) / 8, tine.p2(), 1.3));
}

// Stands sideways and looks at us.
void DeerFigure(Plate& plate, QPointF foot, double scale, bool stag) {
  const Plate::Placement placement(plate, foot, scale);
  const QPainterPath hind_leg = Blob({{-22, -36},
                                      {-21, -25},
                                      {-22, -19},
                                      {-24.5, -14.5},
                                      {-23.3, -7},
                                      {-23.3, 0},
                                      {-23.3, 0},
                                      {-20.3, 0},
                                      {-20.3, 0},
                                      {-21.4, -4},
                                      {-21.3, -13},
                                      {-15.5, -20},
                                      {-10, -29},
                                      {-12, -37}});
  const QPainterPath foreleg = Blob({{6, -34},
                                     {7.8, -22},
                                     {9.2, -13},
                                     {9.5, -5},
                                     {9.3, 0},
                                     {9.3, 0},
                                     {12.3, 0},
                                     {12.3, 0},
                                     {11.3, -4},
                                     {11.8, -13},
                                     {13, -22},
                                     {15, -33}});
  // The far legs reuse the near leg shapes. The calls apply to a point from last to first: the hip
  // at (-17, -32) goes to the origin, the leg swings by 13 degrees, and the hip lands at (-16,
  // -32). The next line does the same for the foreleg around (10, -30).
  plate.Draw(QTransform().translate(-16, -32).rotate(-13).translate(17, 32).map(hind_leg), kDeep);
  plate.Draw(QTransform().translate(11, -30).rotate(-13).translate(-10, 30).map(foreleg), kDeep);
  plate.Draw(Leaf({-21, -38}, {-27, -32}, 3.5), kBare);
  const Shade coat{0.3, Cut::Rising, 1, 0.85};
  plate.Draw(hind_leg, {0.5, Cut::Rising, 1, 0.9});
  plate.Draw(foreleg, {0.55, Cut::Rising, 1, 0.9});
  const QPainterPath body = Blob({{-22.5, -34},
                                  {-18, -40},
                                  {-5, -39},
                                  {6, -41},
                                  {11, -47},
                                  {13.5, -56},
                                  {21.5, -55},
                                  {22.5, -44},
                                  {19.5, -32},
                                  {13, -24},
                                  {0, -22.5},
                                  {-11, -25},
                                  {-20, -26}});
  // Filled without an outline, so that no edge separates the body from the legs it covers. The
  // lines below trace just the back, chest and upper legs.
  plate.Fill(body, coat);
  // These points and those of the next line repeat the body's outline. If the body changes, change
  // them as well.
  plate.Line(Curve({{-22.5, -34}, {-18, -40}, {-5, -39}, {6, -41}, {11, -47}, {13.5, -56}}), 0.5);
  plate.Line(Curve({{21.5, -55}, {22.5, -44}, {19.5, -32}, {13, -24}}), 0.5);
  plate.Line(Curve({{-13, -35}, {-10.5, -29}, {-13.5, -23}}));
  plate.Line(Curve({{8, -36}, {6, -29}, {7.8, -22}}));
  for (int spot = 0; spot < 16; ++spot)
    plate.Fill(Oval(plate.RollPoint({-18, -37.5, 23, 7}), 0.7, 0.5), kBare);
  for (int lock = 0; lock < 22; ++lock) {
    // The rectangle covers the neck and chest, x 14.5 to 21.5 and y -49 to -38. Light and dark
    // locks alternate.
    const QPointF root = plate.RollPoint({14.5, -49, 7, 11});
    plate.Fill(Leaf(root, root + QPointF(-1.2, 5), 1), lock % 2 == 0 ? kBare : kDeep);
  }

  // Moves the origin to the head for the rest of the function, so body parts belong above this
  // line.
  const Plate::Placement head(plate, {18, -56});
  for (const double side : {-1, 1}) {
    // The sign of side mirrors the left antler. Antlers and ears come before the face, which then
    // covers their roots.
    if (stag) Antler(plate, {2 * side, -4}, 0.85 * side);
    plate.Draw(Leaf({3 * side, -2.5}, {11 * side, -6}, 4), coat);
    plate.Fill(Leaf({5 * side, -3.4}, {9.6 * side, -5.4}, 1.5), kBare);
  }
  plate.DrawRound(Blob(Mirrored({{2.5, -5}, {4.7, -1}, {3.2, 4}, {1.8, 8.5}})), {0.2, Cut::Upright, 1});
  for (const double side : {-1, 1}) plate.Ink(Leaf({1.8 * side, 1}, {4.1 * side, -0.8}, 1.5));
  plate.Ink(Oval({0, 7}, 1.6, 1.2));
}

void CraneHead(Plate& plate, QPointF place, double degrees) {
  const Plate::Placement placement(plate, place, 1, degrees);
  // The beak goes first, so the head's oval hides its base.
  plate.Draw(Polygon({{2, -1}, {11, 0.6}, {2, 1.2}}), kTiles);
  plate.Draw(Oval({}, 3.2, 2.1), kBare);
  plate.Draw(Leaf({-1.8, -1.8}, {3, -1.1}, 1.6), kTiles);
  plate.Ink(Disc({1, 0}, 0.5));
}

// Three rows of feathers that fan out from the shoulder at the origin.
void Wing(Plate& plate, double degrees, double scale) {
  // Turns around whatever origin is current, so the caller must have moved it to the shoulder
  // already.
  const Plate::Placement placement(plate, {}, scale, degrees);
  for (const double row : {1.0, 0.68, 0.4}) {
    // The limit of 1.01 leaves room for rounding in the repeated sum, so each row gets eleven
    // feathers.
    for (double share = 0; share < 1.01; share += 0.1) {
      const QPointF quill(2 * share, -19 * share);
      // In the first row feathers grow from 14 to 22 units while the angle goes from -0.29 to
      // -0.01 of a turn, from sideways to nearly upright. The square keeps the first ones close
      // together and spreads the last. Shorter rows follow and cover the roots of the longer ones.
      const QPointF tip = quill + Polar(row * (14 + 8 * share), -0.29 + 0.28 * share * share);
      plate.Draw(Leaf(quill, tip, 4.2), row == 1 ? Shade{0.8, Cut::Rising} : Shade{0.25 * row - 0.1});
    }
  }
}

// The flag changes the pose and not the build: a dancing crane lifts one leg, tips its head back
// and opens the wing at full size, while a resting one has it turned back at 0.45 of the size.
void StandingCrane(Plate& plate, QPointF foot, double scale, bool dancing) {
  const Plate::Placement placement(plate, foot, scale);
  plate.Line(Polyline({{-1, -28}, {-3, -14}, {-1, 0}}), 0.9);
  plate.Line(
      dancing ? Polyline({{1, -28}, {9, -19}, {3, -10}, {4, -6}}) : Polyline({{2, -28}, {2, -14}, {5, 0}}),
      0.9);
  for (int plume = 0; plume < 7; ++plume) {
    // Angles from 0.6 to 0.744 of a turn point between straight down and straight back, so the
    // plumes droop behind the body.
    plate.Draw(Leaf({-7, -35}, QPointF(-7, -35) + Polar(plate.Roll(14, 18), 0.6 + 0.024 * plume), 4), kDeep);
  }
  plate.Draw(Blob({{-13, -32}, {-5, -40}, {6, -41}, {12, -38}, {9, -30}, {-1, -26}}),
             {0, Cut::Rolling, 0, 0.3});
  plate.Draw(
      Blob({{7, -40}, {10.5, -46}, {8.8, -55}, {10, -63}, {13, -62}, {11.6, -55}, {14, -45}, {11.5, -36}}),
      {0.95, Cut::Upright, 0, 0.25});
  CraneHead(plate, {12.5, -63}, dancing ? -35 : 5);
  // The wing is drawn last because it lies over the body, and this shift puts its origin on the
  // shoulder.
  const Plate::Placement shoulder(plate, {3, -37});
  Wing(plate, dancing ? -18 : -100, dancing ? 1 : 0.45);
}

void FlyingCrane(Plate& plate, QPointF place, double scale) {
  const Plate::Placement placement(plate, place, scale, -8);
  // The far wing goes before the body and the near one after it, which puts the bird between its
  // wings. The far one is also smaller, at 0.8.
  Wing(plate, 20, 0.8);
  plate.Line(Polyline({{-34, 3}, {-10, 2}, {-33, 5}}), 0.7);
  plate.Line({6, 1}, {24, -1}, 2.4);
  plate.Draw(Leaf({-18, 2}, {12, 0.5}, 8), {0, Cut::Level, 0, 0.3});
  CraneHead(plate, {25, -1}, 0);
  Wing(plate, -12, 1);
}

}  // namespace

void Deer(Plate& plate) {
  DaySky(plate, {-30, 28});
  Grove(plate, Fir, Hills(plate, 68, 5, {0.12, Cut::Rolling}), 20, 36);
  Grove(plate, Fir, Meadow(plate, 82), 52, 60);
  DeerFigure(plate, {46, 91}, -0.5, false);
  DeerFigure(plate, {-8, 94}, 1.04, true);
  DeerFigure(plate, {-92, 96}, 0.5, false);
}

void Cranes(Plate& plate) {
  DaySky(plate, {2, 40});
  Grove(plate, Oak, Hills(plate, 68, 2, {0.2, Cut::Rolling}), 13, 44);
  Water(plate, 73, 1);
  FlyingCrane(plate, {-84, 34}, 0.6);
  FlyingCrane(plate, {72, 26}, 0.5);
  FlyingCrane(plate, {104, 42}, 0.4);
  StandingCrane(plate, {-28, 93}, 1.12, true);
  StandingCrane(plate, {32, 94}, -1.05, false);
  // The reeds come last and rise from near the lower edge, in front of the birds.
  Grove(plate, Reeds, {plate.Bottom() - 2, 2}, 28, 52);
}

}  // namespace valmora::specimens::scenes
