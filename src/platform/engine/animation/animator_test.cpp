/*
 * Plays clips on one box and steps the clock, then compares the box's properties and its cue count
 * with values worked out by hand.
 */
#include "platform/engine/animation/animator.h"

#include "support/stage.h"

namespace valmora {
namespace {

class Animation : public Stage {
 protected:
  void SetUp() override {
    Show(R"(
      Node {
        id: box; objectName: "Box"
        property int cues: 0
        Animator {
          id: animator
          Clip {
            name: "Slide"; duration: 1000
            Curve { target: box; property: "x"; values: [0, 100, 0]; times: [0, 0.2, 1]; easing: Easing.Linear }
            Curve { target: box; property: "enabled"; values: [0, 1] }
            Cue { onReached: ++box.cues }
          }
          Clip { name: "Loop"; duration: 100; loop: true; Cue { at: 0.5; onReached: ++box.cues } }
          Clip { name: "Hand over"; duration: 100
                 Cue { at: 0.5; onReached: animator.Play("Slide") }
                 Cue { at: 0.6; onReached: box.cues = -100 } }
          Clip { name: "Fade"; layer: 1; Curve { target: box; property: "opacity"; values: [0.5] } }
        }
      })");
  }

  int Cues() const { return Get("Box").property("cues").toInt(); }
};

TEST_F(Animation, AClipFollowsTheClockAtItsSpeedAndEndsOnce) {
  auto& animator = The<Animator>();
  animator.Play("Slide");
  Step(100ms);
  // Time 0.1 is halfway to the value 100 at 0.2.
  EXPECT_NEAR(Get("Box").x(), 50, 0.01);
  // A boolean does not blend: it stays at its first value, 0, until time 1.
  EXPECT_FALSE(Get("Box").isEnabled());

  animator.Speed = 0;
  Step(1s);
  animator.Speed = 5;
  Step(100ms);
  // The second at speed 0 adds nothing; 100 ms at speed 5 add 0.5 to the earlier 0.1.
  EXPECT_NEAR(animator.NormalizedTime(), 0.6, 0.001);
  Step(1s);
  EXPECT_TRUE(Get("Box").isEnabled());
  EXPECT_EQ(Cues(), 1);

  // A clip that still wrote would put x back to its last value, 0.
  Get("Box").setX(7);
  Step();
  EXPECT_EQ(Get("Box").x(), 7) << "an ended clip writes no more";
}

TEST_F(Animation, CuesRepeatInALoopAndStopWithTheirState) {
  The<Animator>().Play("Loop");
  Step(300ms);
  // The cue at 0.5 comes in each of three runs of 100 ms.
  EXPECT_EQ(Cues(), 3);
  The<Animator>().Play("Hand over");
  Step(200ms);
  EXPECT_EQ(The<Animator>().CurrentState(), "Slide");
  // The cue at 0.6 would have set -100, but the one at 0.5 had already changed the state. "Slide"
  // has run for less than its 1000 ms, so its own cue has not come either.
  EXPECT_EQ(Cues(), 3);
}

TEST_F(Animation, AnUpperLayerShowsOnlyWithWeight) {
  The<Animator>().Play("Fade");
  // Layer 1 still has weight 0, so the clip runs without touching the opacity.
  EXPECT_EQ(Get("Box").opacity(), 1);
  The<Animator>().SetLayerWeight(1, 1);
  The<Animator>().Play("Fade");
  EXPECT_EQ(Get("Box").opacity(), 0.5);
}

}  // namespace
}  // namespace valmora
