/*
 * Sends mouse, touch, wheel and key input to the engine's window and checks the touches and
 * gesture events that result. The gesture events are global, so each subscription is owned by the
 * fixture's listener or by a local object and ends with it, leaving nothing for the next test.
 */
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "platform/engine/input/gestures.h"
#include "support/stage.h"

namespace valmora {
namespace {

class Fingers : public Stage {
 protected:
  void SetUp() override { Show(""); }

  QObject listener;
};

TEST_F(Fingers, ADragPansAndAQuickOneSwipesWithYUp) {
  std::vector<QPointF> swipes;
  QPointF panned;
  Gestures::OnSwipeUp.Subscribe(&listener,
                                [&](const SwipeInfo& swipe) { swipes.push_back(swipe.first_position); });
  Gestures::WhilePanning.Subscribe(&listener, [&](const PanInfo& pan) { panned += pan.delta; });

  // The first drag is a swipe. The second takes longer than the one second allowed, and the third
  // is only 10 pixels long.
  Drag({100, 900}, {120, 700});
  Drag({100, 900}, {100, 700}, 2s);
  Drag({100, 900}, {100, 890});
  EXPECT_EQ(swipes, std::vector{QPointF(100, 60)});
  // All three drags pan: 200 + 200 + 10 upwards, and 20 sideways from the first.
  EXPECT_EQ(panned, QPointF(20, 410));
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Fingers, TwoFingersAndTheWheelPinch) {
  double stretch = 0;
  Gestures::WhileStretching.Subscribe(&listener,
                                      [&](const ZoomInfo& zoom) { stretch += zoom.distance_change; });
  Gestures::WhilePinching.Subscribe(&listener,
                                    [&](const ZoomInfo& zoom) { stretch -= zoom.distance_change; });

  QWindow* window = &Engine::Current().Window();
  const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
  QTest::touchEvent(window, glass.get()).press(0, {200, 500}).press(1, {300, 500});
  Step();
  QTest::touchEvent(window, glass.get()).move(0, {150, 500}).move(1, {330, 500});
  Step();
  QTest::touchEvent(window, glass.get()).release(0, {150, 500}).release(1, {330, 500});
  Step();
  // The gap grows from 100 to 180 pixels. The release happens in place and adds nothing.
  EXPECT_NEAR(stretch, 80, 0.01);

  Wheel({100, 100}, -3);
  // The wheel's pinch has to outweigh the 80 already counted.
  EXPECT_LT(stretch, 0);
}

TEST_F(Fingers, ASwipeWithinOneFrameStillMoves) {
  QWindow* window = &Engine::Current().Window();
  QTest::mousePress(window, Qt::LeftButton, {}, {100, 500});
  QTest::mouseRelease(window, Qt::LeftButton, {}, {400, 500});
  // The first frame shows Began and the second the whole move. Ended waits for the third, after
  // which the finger is dropped.
  Step();
  Step();
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::Touches()[0].delta, QPointF(300, 0));
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Fingers, ALostReleaseLeavesNoSecondFinger) {
  Press({100, 500});
  // With no release in between, this press replaces the finger of the same id.
  Press({300, 500});
  EXPECT_EQ(Input::Touches().size(), 1);
}

TEST_F(Fingers, NothingPressedDuringAPauseActsAfterIt) {
  PressKey(Qt::Key_F3);
  Tap(QPointF(100, 500));
  PressBack();
  emit Engine::Current().Window().visibilityChanged(QWindow::Maximized);
  // The engine must still be paused after the signal, with no trace of the tap or the back key.
  EXPECT_TRUE(Engine::Current().IsPaused());
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(Fingers, ASubscriptionEndsWithItsOwner) {
  int swipes = 0;
  {
    QObject brief;
    Gestures::OnSwipeLeft.Subscribe(&brief, [&](const SwipeInfo&) { ++swipes; });
    Drag({400, 500}, {100, 500});
  }
  // The owner is gone, so Raise skips its handler and the count stays at 1.
  Drag({400, 500}, {100, 500});
  EXPECT_EQ(swipes, 1);
}

}  // namespace
}  // namespace valmora
