/*
 * Checks the carousel's arithmetic with fixed numbers and no scene. The geometry tests lay slots
 * out for a phone's shape and turn the ring through them; the motion tests call the drag's
 * functions directly. Array index 4 is the front slot, so index 0 stands four steps to one side
 * and index 8 four to the other.
 */
#include <gtest/gtest.h>

#include "shell/main_screen/carousel_geometry.h"
#include "shell/main_screen/carousel_motion.h"

namespace valmora::Carousel {
namespace {

constexpr Shape kPhone{.camera_size = 1024, .picture_width = 1000, .screen = {1080, 1920}};

TEST(CarouselGeometry, SlotsShrinkRecedeAndFadeFromTheFront) {
  const Slots portrait = LayOutSlots(kPhone);
  EXPECT_FLOAT_EQ(portrait[4].scale, 1.3f);
  EXPECT_FLOAT_EQ(portrait[0].scale, 0.7f);
  EXPECT_EQ(portrait[0].position, QVector3D(-440, 0, 400));
  EXPECT_FLOAT_EQ(portrait[8].fog, 0.4f);

  Shape wide = kPhone;
  wide.screen = {2400, 1080};
  wide.landscape = true;
  const Slots landscape = LayOutSlots(wide);
  EXPECT_FLOAT_EQ(landscape[4].scale, 1.3f * 2.25f);
  EXPECT_FLOAT_EQ(landscape[6].position.x(), 176);
  EXPECT_EQ(landscape[7].position.x(), 0);
}

TEST(CarouselGeometry, NoItemJumpsWhileTheRingTurns) {
  const Slots ring = LayOutSlots(kPhone);
  // Slot 4 turned by 0.5 is halfway across the seam between the ring's two ends, where x passes 0.
  EXPECT_NEAR(Place(ring, 4, 0.5f).position.x(), 0, 1e-3);
  EXPECT_NEAR(Place(ring, -2, 2.5f).position.x(), 55, 1e-3);
  for (int slot = -kHalf; slot <= kHalf; ++slot) {
    // The range covers more than one turn each way; a plain step next to the front is only 110 *
    // 0.0007 = 0.077 units.
    for (float position = -14; position < 14; position += 0.0007f) {
      const QVector3D move =
          Place(ring, slot, position + 0.0007f).position - Place(ring, slot, position).position;
      ASSERT_LT(move.length(), 3) << slot << " at " << position;
    }
  }
}

TEST(CarouselGeometry, TheFrontItemFollowsTheFoldedPosition) {
  EXPECT_EQ(FrontSlot(2.25f), -2);
  EXPECT_EQ(FrontSlot(2.5f), std::nullopt);
  // The ring repeats every nine items: 13 - 9 = 4, and position 4 brings slot -4 to the front; -23
  // + 27 gives 4 too.
  EXPECT_EQ(FrontSlot(13), -4);
  EXPECT_EQ(FrontSlot(4.8f), 4);
  EXPECT_EQ(FrontSlot(-23), -4);
}

TEST(CarouselMotion, AFlickGoesOneItemAndASnapToTheNearest) {
  EXPECT_EQ(FlickTarget(2.3f, 2, true), 3);
  EXPECT_EQ(FlickTarget(1.7f, 2, true), 2);
  EXPECT_EQ(FlickTarget(-1.7f, -2, true), -1);
  EXPECT_EQ(FlickTarget(1.7f, 2, false), 1);
  EXPECT_EQ(SnapTarget(2.4f), 2);
  EXPECT_EQ(SnapTarget(2.5f), 3);
  EXPECT_EQ(SnapTarget(-0.6f), -1);
  EXPECT_FLOAT_EQ(AnimationSpeed(2.5f, 3), 2);
  EXPECT_FLOAT_EQ(AnimationSpeed(3, 3), 10);
  EXPECT_NEAR(GetAspectRatioCf({1080, 1920}), 1.3333, 1e-4);
  EXPECT_EQ(Along({3, -5}, false), 0);
  EXPECT_EQ(Along({3, -5}, true), -5);
}

}  // namespace
}  // namespace valmora::Carousel
