#include "platform/host/motion.h"

#include <QKeySequence>

#include "platform/engine/device/screen.h"
#include "support/stage.h"

namespace valmora {
namespace {

using enum DeviceOrientation;

TEST(HeldBy, TheSideThatPointsDownOrTheFaceWhenItLiesNearerFlat) {
  const std::pair<QVector3D, DeviceOrientation> cases[] = {
      {{0, 0, -1}, FaceUp},
      {{0, -0.5F, -0.87F}, FaceUp},
      {{0, 0.17F, 0.98F}, FaceDown},
      {{0, -0.94F, -0.34F}, Portrait},
      {{0, 0.9F, 0.2F}, PortraitUpsideDown},
      {{-0.98F, 0, -0.17F}, LandscapeLeft},
      {{0.98F, 0.1F, -0.17F}, LandscapeRight},
      {{0.7F, 0, -0.71F}, FaceUp},
      {{0, 0, 0}, Unknown},
  };
  for (const auto& [gravity, held] : cases) {
    EXPECT_EQ(HeldBy(gravity), held) << gravity.x() << ", " << gravity.y() << ", " << gravity.z();
  }
}

// The simulated phone, which the keys move as the screen shows it.
class SimulatedMotion : public Stage {
 protected:
  void SetUp() override { Show(""); }

  static DeviceOrientation Held() { return Device::Current().Orientation(); }
  static QVector3D Down() { return Device::Current().Acceleration(); }
};

TEST_F(SimulatedMotion, HomeLaysItFlatAndF2StandsItOnTheNextSide) {
  EXPECT_EQ(Held(), Portrait);
  PressKey(Qt::Key_F2);
  EXPECT_EQ(Held(), LandscapeLeft);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  // The screen has turned with the phone, so gravity points to the foot of what it shows.
  EXPECT_LT((Down() - QVector3D(0, -1, 0)).length(), 1e-5);

  PressKey(Qt::Key_Home);
  EXPECT_EQ(Held(), FaceUp);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  PressKey(Qt::Key_F2);
  EXPECT_EQ(Held(), Portrait);
  PressKey(Qt::Key_F2);
  PressKey(Qt::Key_F2);
  EXPECT_EQ(Held(), LandscapeRight);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(SimulatedMotion, TiltedOntoItsSideItReadsLandscapeAndTheScreenFollows) {
  PressKey(Qt::Key_Home);
  HoldKey(Qt::Key_Right, 500ms);
  EXPECT_EQ(Held(), FaceUp) << "a little tilt leaves it lying";
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  HoldKey(Qt::Key_Right, 1500ms);
  EXPECT_EQ(Held(), LandscapeRight);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_GT(Screen::Width(), Screen::Height());

  // Up and down now tilt the top of what the screen shows.
  PressKey(Qt::Key_Home);
  HoldKey(Qt::Key_Down, 2s);
  EXPECT_EQ(Held(), LandscapeRight);
  EXPECT_LT(Down().y(), -0.9);
  // Rolled onto the edge at the screen's left, which is the phone's foot.
  HoldKey(Qt::Key_Left, 2s);
  EXPECT_EQ(Held(), Portrait);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(SimulatedMotion, KeysAndDragsStopAtTheEndsOfTheirRange) {
  constexpr float kSin80 = 0.985F;
  constexpr float kCos80 = 0.174F;
  struct Case {
    double pitch;  // Where it starts: flat or upright.
    Qt::Key key;
    QPointF drag;    // The same way, in windows.
    QVector3D down;  // At the end of the range.
  };
  const Case cases[] = {
      {0, Qt::Key_Down, {0, 1}, {0, 0, 1}},
      {0, Qt::Key_Up, {0, -1}, {0, 1, 0}},
      {0, Qt::Key_Right, {1, 0}, {kSin80, 0, -kCos80}},
      {0, Qt::Key_Left, {-1, 0}, {-kSin80, 0, -kCos80}},
      {90, Qt::Key_Down, {0, 1}, {0, 0, 1}},
      {90, Qt::Key_Up, {0, -1}, {0, 1, 0}},
      {90, Qt::Key_Right, {1, 0}, {kSin80, -kCos80, 0}},
      {90, Qt::Key_Left, {-1, 0}, {-kSin80, -kCos80, 0}},
  };
  // A phone of its own, so that the screen does not turn under it.
  Motion motion;
  for (const auto& [pitch, key, drag, down] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << pitch << " degrees, "
                                    << QKeySequence(key).toString().toStdString());
    // Ten seconds of the key, and twenty drags of a quarter window, take it far past the end, where it must
    // stay.
    motion.SetTilt(pitch, 0);
    motion.SetKey(key, true);
    for (int frame = 1; frame <= 600; ++frame) {
      motion.Advance(1 / 60.0F);
      if (frame >= 360) {
        ASSERT_LT((motion.Acceleration() - down).length(), 0.01) << frame << " frames";
      }
    }
    motion.SetKey(key, false);

    motion.SetTilt(pitch, 0);
    for (int step = 1; step <= 20; ++step) {
      motion.Drag(drag / 4);
      if (step >= 12) {
        ASSERT_LT((motion.Acceleration() - down).length(), 0.01) << step << " drags";
      }
    }
  }
}

TEST_F(SimulatedMotion, HeldAgainstTheLightItFacesDown) {
  PressKey(Qt::Key_L);
  Step(1s);
  EXPECT_EQ(Held(), FaceDown);
  EXPECT_GT(Down().z(), 0.9);
  PressKey(Qt::Key_L);
  Step(1s);
  EXPECT_EQ(Held(), FaceUp);

  // F2 on the way up stands it upright, and there it stays.
  PressKey(Qt::Key_L);
  PressKey(Qt::Key_F2);
  Step(1s);
  EXPECT_EQ(Held(), Portrait);
}

}  // namespace
}  // namespace valmora
