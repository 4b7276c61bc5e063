/*
 * Checks the pose arithmetic and the magnifier's path on plain numbers, without a scene. The
 * opacities are compared within a small tolerance, at points in the middle of a fade as well as at
 * its ends. The positions are chosen to show which range or edge was used.
 */
#include "catalogue/demonstrations/effects.h"

#include <gtest/gtest.h>

#include "catalogue/demonstrations/loupe_path.h"

namespace valmora::effects {
namespace {

TEST(Effects, AlphasFollowTiltTurnAndLight) {
  // Each pair is worked out while the table is built, and the name tells which one failed. The
  // grazing row packs two separate calls into one pair.
  const struct {
    const char* name;
    AlphaPair actual;
    AlphaPair expected;
  } cases[] = {
      {"tilted back", ByTiltDirection(-25, 50), {0.5, 0}},
      {"tilted past the full angle", ByTiltDirection(75, 50), {0, 1.5}},
      {"face down", LightBands(-0.3), {0, 0}},
      {"rising", LightBands(0.2), {0.5, 0}},
      {"half raised", LightBands(0.5), {1, 0}},
      {"changing over", LightBands(0.75), {0.5, 0.5}},
      {"raised", LightBands(0.95), {0, 1}},
      {"grazing", {GrazingAlpha(52.5), GrazingAlpha(-60)}, {0, 0.3333}},
      {"hardly turned", HalfTurnAlphas(45, 20), {0, 0.75}},
      {"turned round", HalfTurnAlphas(45, -170), {1, 0}},
      {"at the window's edge", HalfTurnAlphas(45, 40), {0, 0}},
      {"tilted the wrong way", HalfTurnAlphas(-45, 0), {0, 0}},
      {"a quarter turn", QuarterTurnAlphas(30, 100), {0.75, 0}},
      {"two quarter turns", QuarterTurnAlphas(60, 180), {0, 1}},
      {"turned left", SideTurnAlphas(-45), {1, 0}},
      {"not turned", SideTurnAlphas(0), {0, 0}},
      {"ink half way", CrossFade(15), {0.75, 0.25}},
      {"ink past its end", CrossFade(-50), {0, 1}},
  };
  for (const auto& [name, actual, expected] : cases) {
    EXPECT_NEAR(actual.first, expected.first, 1e-4) << name;
    EXPECT_NEAR(actual.second, expected.second, 1e-4) << name;
  }
}

TEST(Effects, ALayeredThreadPassesFromTopToBottomToGloss) {
  // -16 and 19.6 are the midpoints of the two fades, so each layer involved is at half its
  // strength; half of the gloss limit of 0.75 is 0.375.
  const std::pair<float, ThreadLayers> cases[] = {
      {-30, {1, 0, 0}}, {-16, {0.5, 0.5, 0}}, {0, {0, 1, 0}}, {19.6, {0, 0.5, 0.375}}, {40, {0, 0, 0.75}}};
  for (const auto& [tilt, expected] : cases) {
    const ThreadLayers layers = ThreadLayersAt(tilt, 30);
    EXPECT_NEAR(layers.top, expected.top, 1e-4) << tilt;
    EXPECT_NEAR(layers.bottom, expected.bottom, 1e-4) << tilt;
    EXPECT_NEAR(layers.gloss, expected.gloss, 1e-4) << tilt;
  }
}

TEST(Effects, TheGlossyLineUsesTheRangeOfItsDirection) {
  // The four ranges are such that a mix-up of direction or axis changes the results. In the first
  // check, x is -0.5 * 0.25 and y is 0.125 + 0.375.
  const SignResource line{
      .pos_y = 0.125, .move_min_x = 0.25, .move_min_y = 0.125, .move_max_x = 0.5, .move_max_y = 0.375};
  EXPECT_EQ(GlossyLineAt(line, 60, 15, true).position, QPointF(-0.125, 0.5));
  EXPECT_EQ(GlossyLineAt(line, -15, -60, true).position, QPointF(0.5, 0.0625));
  EXPECT_EQ(GlossyLineAt(line, 60, 15, false).position, QPointF(0, 0.3));
  // The threshold lies at half the full tilt, which is 15 degrees, so 14 and 16 fall on either
  // side.
  EXPECT_FALSE(GlossyLineAt(line, 14, -14, true).moved_far);
  EXPECT_TRUE(GlossyLineAt(line, 16, 0, true).moved_far);
}

TEST(Effects, AFingerFeelsOnlyWhitePixelsUpToTheMasksEdge) {
  QImage mask(4, 4, QImage::Format_RGB32);
  // 229 / 255 is 0.898, just below the limit of 0.9, while 242 / 255 is 0.949.
  mask.fill(qRgb(229, 229, 229));
  // Row 0 is the top of the image, which a finger reaches at the high end of the area's y.
  mask.setPixel(3, 0, qRgb(242, 242, 242));
  const QRectF area(100, 100, 40, 40);
  EXPECT_TRUE(TouchesRelief(mask, area, {130, 130}));
  // 0.9975 * 4 rounds to 4, one past the last pixel, and must be brought back to 3.
  EXPECT_TRUE(TouchesRelief(mask, area, {139.9, 139.9}));
  EXPECT_FALSE(TouchesRelief(mask, area, {125, 130}));  // 2.5 rounds to 2
  EXPECT_FALSE(TouchesRelief(mask, area, {130, 101}));
  EXPECT_FALSE(TouchesRelief(mask, area, {140, 135}));
  EXPECT_FALSE(TouchesRelief({}, area, {130, 130}));
}

TEST(LoupePath, WandersFromEdgeToEdgeAndComesBackFromOutside) {
  LoupePath path(1);
  path.CoordsBl = {100, 50};
  path.CoordsTr = {200, 70};
  QPointF position(400, 0);
  // From 200 outside the right edge, 200 frames of 2 are enough to enter the range.
  for (int frame = 0; frame < 200; ++frame) position = path.Wander(position, 2);

  QPolygonF visited{position};
  for (int frame = 0; frame < 200; ++frame) {
    visited << path.Wander(visited.last(), 2);
    // Each axis moves by 2 at most, which makes 4 together; the rest allows for rounding.
    EXPECT_LE((visited.last() - visited[frame]).manhattanLength(), 4.001);
  }
  // The exact bounds prove that the path reaches all four edges and oversteps none.
  EXPECT_EQ(visited.boundingRect().toRect(), QRect(100, 50, 100, 20));

  // With both corners equal there is nowhere to go, so the position must come back unchanged.
  path.CoordsBl = path.CoordsTr;
  EXPECT_EQ(path.Wander(path.Centre(), 2), path.Centre());
}

TEST(LoupePath, ADragSlidesAlongTheEdge) {
  LoupePath path;
  path.CoordsTr = {100, 100};
  // x would become 105 and stays at 95, while y still moves.
  EXPECT_EQ(path.Drag({95, 50}, {10, 10}), QPointF(95, 60));
  EXPECT_EQ(path.Drag({50, 5}, {-10, -10}), QPointF(40, 5));
}

}  // namespace
}  // namespace valmora::effects
