/*
 * Draws plants from polygons, blobs and lines scaled to a given height. Fir, Oak, Poplar and Wheat
 * open a placement and draw around the foot as their origin, with negative y above the ground;
 * Palm and Reeds add the foot to their points themselves. Parts that overlap are painted back to
 * front. Sizes, tones and leanings come from the plate's one set of dice, so an added or dropped
 * roll shifts the later ones for the rest of the view.
 */
#include "specimens/motifs/parts/plants.h"

namespace valmora::specimens {

void Fir(Plate& plate, QPointF foot, double height) {
  const Plate::Placement placement(plate, foot);
  plate.Ink(Box(-0.025 * height, -0.2 * height, 0.025 * height, 0));
  const int tiers = std::clamp(qRound(height / 5), 3, 9);
  // The lowest hem ends 0.12 of the height above the foot, so the trunk shows below it. A fir 20
  // high gets 4 tiers and a step of 3.83, with hems from -2.4 up to -13.9.
  const double step = 0.88 * height / (tiers + 0.6);
  const Shade lit{plate.Roll(0.18, 0.45), Cut::Rising, plate.Roll(0, 0.6)};
  // From the bottom up, so that each tier overlaps the one below it.
  for (int tier = tiers; tier > 0; --tier) {
    const double hem = -height + (tier + 0.6) * step;
    // Without the limit the top tier would rise above the tree's height: to -21.9 in a fir 20
    // high.
    const QPointF top(0, std::max(-height, hem - 2.1 * step));
    for (const double side : {-1, 1}) {
      const double reach = side * 0.25 * height * (tier + 0.4) / (tiers + 0.4) * plate.Roll(0.85, 1.15);
      plate.Draw(Polygon({top,
                          {0.45 * reach, hem - 0.8 * step},
                          {reach, hem - 0.1 * step},
                          {0.6 * reach, hem - 0.2 * step},
                          {0.5 * reach, hem + 0.15 * step},
                          {0.22 * reach, hem - 0.15 * step},
                          {0, hem + 0.15 * step}}),
                 side < 0 ? lit : Shade{0.76, Cut::Falling});
    }
  }
}

void Oak(Plate& plate, QPointF foot, double height) {
  const Plate::Placement placement(plate, foot);
  plate.Ink(Polygon(
      Mirrored({{0.06 * height, 0}, {0.03 * height, -0.08 * height}, {0.025 * height, -height / 2}})));
  const int clumps = std::clamp(qRound(height * 0.6), 5, 18);
  const double accent = plate.Roll(0, 0.8);
  // Counting down leaves the middle clump, i = 0, on top. The square root spreads the clumps
  // evenly over the crown, and the one by the number of clumps below keeps their joint area about
  // the same for any count.
  for (int i = clumps - 1; i >= 0; --i) {
    constexpr double kGoldenTurn = 0.382;
    const QPointF offset = Polar(0.28 * std::sqrt(1.0 * i / clumps), kGoldenTurn * i + accent);
    const double radius = height * plate.Roll(0.4, 0.52) / std::sqrt(clumps);
    QList<QPointF> leaves;
    for (int lobe = 0; lobe < 16; ++lobe) {
      leaves << (offset - QPointF(0, 0.6)) * height +
                    Polar(radius * (lobe % 2 == 0 ? 1.1 : 0.88), lobe / 16.0);
    }
    // Clumps to the right and further down are darker. The upper tone can fall below 0 here;
    // Encoded clamps it to bare paper.
    const double shadow = 0.8 * (offset.x() + offset.y());
    plate.Draw(Blob(leaves), {0.1 + shadow, Cut::Rising, accent, 0.68 + shadow});
  }
}

void Poplar(Plate& plate, QPointF foot, double height) {
  const Plate::Placement placement(plate, foot);
  plate.Line({0, 0}, {0, -0.2 * height}, 0.04 * height);
  plate.DrawRound(
      Blob(Mirrored({{0, -height}, {0.09 * height, -0.62 * height}, {0.11 * height, -0.2 * height}})),
      {0.42, Cut::Rising});
}

void Palm(Plate& plate, QPointF foot, double height) {
  const QPointF crown = foot + QPointF(plate.Roll(-0.12, 0.12), -0.8) * height;
  // Squaring the share for x alone starts the trunk upright and bends it more and more towards the
  // crown.
  for (double share = 0; share < 1; share += 0.06) {
    const QPointF ring(std::lerp(foot.x(), crown.x(), share * share), std::lerp(foot.y(), crown.y(), share));
    plate.DrawRound(Oval(ring, 0.033 * height, 0.033 * height), {0.2});
  }
  for (int frond = -4; frond <= 4; ++frond) {
    const QPointF reach = Polar(0.36 * height, 0.066 * frond + plate.Roll(-0.02, 0.02));
    // The droop grows with the square of the share, so a frond leaves the crown straight and sags
    // at its end.
    const auto rib = [&](double share) {
      return crown + share * reach + QPointF(0, 0.14 * height * share * share);
    };
    plate.Line(Curve({rib(0), rib(0.5), rib(1)}), 0.5);
    for (double share = 0.2; share < 1; share += 0.1) {
      for (const double side : {-1, 1}) {
        plate.Ink(Leaf(rib(share), rib(share + 0.14) + side * 0.17 * QPointF(reach.y(), -reach.x()),
                       0.011 * height));
      }
    }
  }
}

void Reeds(Plate& plate, QPointF foot, double height) {
  for (int stem = -2; stem <= 2; ++stem) {
    const QPointF root = foot + QPointF(stem, 0);
    const QPointF tip = root + Polar(height * plate.Roll(0.55, 1), 0.02 * stem + plate.Roll(-0.01, 0.01));
    // A negative odd stem leaves a remainder of -1, so the test is against 0 and not 1. Odd stems
    // become blades, even ones stalks with a thick head.
    if (stem % 2 != 0) {
      plate.Draw(Leaf(root, tip + QPointF(2 * stem, 0), 1.6), {0.3, Cut::Upright, 1});
      continue;
    }
    plate.Line(root, tip, 0.4);
    plate.Line(Along(root, tip, 0.7), Along(root, tip, 0.9), 1.4);
  }
}

void Wheat(Plate& plate, QPointF foot, double height) {
  // The ear is laid out at a fixed size and scaled as a whole, so the turn swings it about its
  // foot.
  const Plate::Placement placement(plate, foot, height / 20, plate.Roll(-14, 14));
  plate.Line({0, 0}, {0, -22}, 0.35);
  for (double y = -18; y < -9; y += 1.7) {
    for (const double side : {-1, 1}) {
      plate.Draw(Leaf({0, y}, {1.9 * side, y - 3}, 1.4), {0.25 + 0.2 * side, Cut::Upright, 1});
    }
  }
}

// Steps from the left edge to the right by shares of `height`, which must be above 0 or the walk
// would not end. At height 10 the usual step is 2.2 to 5, and about one in five is a gap of 9 to
// 18. The clearing is measured to the foot, so a crown can still reach into it.
void Grove(Plate& plate, Plant plant, const Skyline& skyline, double height, double clearing) {
  for (double x = plate.Left(); x < plate.Right();
       x += height * (plate.Chance(0.2) ? plate.Roll(0.9, 1.8) : plate.Roll(0.22, 0.5))) {
    if (std::abs(x) < clearing) continue;
    // The foot goes slightly below the skyline, so that it does not float above a slope.
    const QPointF foot(x, skyline.At(x) + plate.Roll(0.5, 2.5));
    plant(plate, foot, height * plate.Roll(0.65, 1.15));
  }
}

}  // namespace valmora::specimens
