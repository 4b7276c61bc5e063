// The feature screen in dynamic mode, where the phone and the finger drive the demonstration.
#include "feature_journey.h"
#include "foundation/texts/app_resources.h"
#include "platform/engine/device/screen.h"

namespace valmora {
namespace {

using enum SignShowType;
using DynamicMode = FeatureJourney;

TEST_F(DynamicMode, EachKindHasAHintThatGoesWhenTheUserActs) {
  // Each kind with the gesture that counts as acting on it: a tilt for two of them, a finger on
  // the picture for the others.
  const std::pair<SignShowType, std::function<void()>> gestures[] = {
      {WatermarkMode, [this] { Tilt(170, 0); }},
      {LoupeMode, [this] { Drag(kMiddle, kMiddle + QPointF(30, 0)); }},
      {OVIMode, [this] { Tilt(70, 0); }},
      {TouchSign, [this] { Drag(kMiddle - QPointF(0, 120), kMiddle + QPointF(0, 120), 1s); }},
  };
  for (const auto& [type, act] : gestures) {
    SCOPED_TRACE(static_cast<int>(type));
    // Puts the phone back to the same start in each round; the tilts in the table lead away from
    // it, from 30 to 170 or to 70.
    Tilt(30, 0);
    const std::int64_t id = Visit(type).sign.sign_id;
    Tap("ModeSwitch");
    // The hint comes with a delay: absent after 300 ms, present after 900 ms.
    Step(300ms);
    EXPECT_FALSE(IsShown("ActionHint"));
    Step(600ms);
    const QImage frame = Get<RawImage>("HintPicture").Texture();
    Step(700ms);
    // Two pictures taken 700 ms apart must differ, which shows that the hint is moving and is not
    // a still.
    EXPECT_NE(Get<RawImage>("HintPicture").Texture(), frame);
    Screenshot(QString("feature-hint-%1").arg(static_cast<int>(type)));

    act();
    Step(1s);
    EXPECT_FALSE(IsShown("ActionHint"));
    // The drags in the table would be easy to take for swipes, so the same feature must still be
    // shown.
    EXPECT_EQ(ShownId(), id);
    EXPECT_EQ(Get("SignPicture").EulerAngles(), QVector3D());
  }
  // Counted over all the kinds together; it does not say which of them made the phone vibrate.
  EXPECT_GT(Host().vibrations, 0);
}

TEST_F(DynamicMode, TheHintComesBackWithEachStart) {
  for (const SignShowType type : {OVIMode, OVMI2DMode}) {
    Visit(type);
    // The second start happens on the same visit, without opening the screen again, so a hint
    // shown just once per visit would fail here.
    for (int start = 1; start <= 2; ++start) {
      // Goes back to 30 before switching on, as the tilt to 70 below is the act that would send
      // the hint away.
      Tilt(30, 0);
      Tap("ModeSwitch");
      Step(1s);
      EXPECT_TRUE(IsShown("ActionHint")) << "type " << static_cast<int>(type) << ", start " << start;
      Tilt(70, 0);
      Tap("ModeSwitch");
    }
  }
}

TEST_F(DynamicMode, TheSliderFollowsEveryWayInAndOut) {
  // Without the hint, which the back key would close first.
  Preferences::SetInt(SettingKeys::kHelpsDisabled, 1);
  const std::int64_t id = Visit(OVIMode).sign.sign_id;
  const QColor active = AppResources::GetColorBySignType(DataTransferer::TransferObject.SelectedSignType);
  // The top bar, the slider's value and the colours of both labels are separate signs of the mode
  // and must agree after every way in or out. The frames stepped first let the change reach the
  // screen.
  const auto expect_mode = [&, this](bool dynamic, const char* after) {
    SCOPED_TRACE(after);
    Step(3 * kFrame);
    EXPECT_EQ(IsShown("DynamicTop"), dynamic);
    EXPECT_EQ(Get<Slider>("ModeSwitch").Value(), dynamic ? 1 : 0);
    EXPECT_EQ(Get<Label>("TryingPosition").Color() == active, dynamic);
    EXPECT_EQ(Get<Label>("PreviewPosition").Color() == active, !dynamic);
  };
  EXPECT_EQ(Get<RawImage>("Handle").Color(), active);
  const QPointF track = CentreOf("ModeSwitch/Track");
  // Starts left of the track's centre and ends right of it, 70 across in all. The same movement on
  // the picture could lead to another feature, hence the check of the id.
  Drag(track - QPointF(30, 0), track + QPointF(40, 0));
  expect_mode(true, "a drag across");
  EXPECT_EQ(ShownId(), id) << "a drag along the slider is no swipe";
  // To where it stands already.
  Drag(track + QPointF(10, 0), track + QPointF(40, 0));
  expect_mode(true, "a drag to the same end");
  // Calls the mark's handler directly. Choosing a mark must not throw the user out of dynamic
  // mode.
  The<SignMarkController>().OnSignButtonClick();
  expect_mode(true, "a mark");

  PressBack();
  expect_mode(false, "the back key");
  Tap("ModeSwitch");
  expect_mode(true, "a tap");
  Tap("DynamicTop/Back");
  expect_mode(false, "the top bar's back");
  // No frame is stepped between the taps, so the second meets a switch that has only just begun to
  // change and must still win.
  Tap("ModeSwitch");
  Tap("ModeSwitch");
  expect_mode(false, "two taps");
}

TEST_F(DynamicMode, TheBackKeyUndoesOneStepAtATime) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Auto);
  Visit(OVIMode);
  Tap("ModeSwitch");
  Step(1s);
  PressBack();
  EXPECT_FALSE(IsShown("ActionHint"));
  // The phone turns while dynamic mode is on, and the screen must hold portrait although automatic
  // rotation is set.
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

  // The first press closed only the hint. This one leaves dynamic mode, which lets the screen
  // follow the turn made earlier and brings the pose back to 30. A third press leaves the feature.
  PressBack();
  Step(1300ms);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_NEAR(Pose().RotationX, 30, 0.1);
  PressBack();
  EXPECT_EQ(SceneName(), "AllSignsScreen");
}

TEST_F(DynamicMode, HintsCanBeSwitchedOff) {
  Preferences::SetInt(SettingKeys::kHelpsDisabled, 1);
  Visit(OVIMode);
  // Gives the invitation of the preview ample time to appear; the same setting has to suppress it
  // and the hint of dynamic mode.
  Step(7500ms);
  EXPECT_FALSE(IsShown("Invitation"));
  Tap("ModeSwitch");
  Step(1s);
  EXPECT_FALSE(IsShown("ActionHint"));
}

TEST_F(DynamicMode, ALongFeatureTiltsItsPictureAndLetsItGo) {
  Visit(Model3DModeLong);
  Step(2s);
  Tilt(30, 0);
  Tap("ModeSwitch");
  // Tilts 25 degrees on from where the mode was switched on. Here the picture itself turns, unlike
  // the kinds above whose picture stays flat.
  Tilt(55, 0);
  EXPECT_GT(std::abs(Get("SignPicture").EulerAngles().x()), 10);
  EXPECT_FALSE(Pose().IsMoveByX);
}

TEST_F(DynamicMode, ALatentImageNeedsACompass) {
  // Set before the visit, so the screen opens already without a compass.
  Host().HasCompass = false;
  const std::int64_t latent = Visit(KippMode).sign.sign_id;
  EXPECT_EQ(std::ranges::count(MarkIds(), latent), 0);
  EXPECT_EQ(Get("ModeSwitch/Face").opacity(), 0.2);
  Tap("ModeSwitch");
  // The tap and the drag must both do nothing: the mode stays off, the slider returns to 0, and
  // the drag does not count as a swipe to another feature.
  Drag(CentreOf("ModeSwitch/Track") - QPointF(30, 0), CentreOf("ModeSwitch/Track") + QPointF(40, 0));
  EXPECT_EQ(ShownId(), latent);
  EXPECT_FALSE(IsShown("DynamicTop"));
  EXPECT_EQ(Get<Slider>("ModeSwitch").Value(), 0);

  Tap("Next");
  Step(2s);
  Tap("ModeSwitch");
  // Fatal because the last check depends on it: Previous has to pass over the latent image in
  // dynamic mode, whereas the preview may show it.
  ASSERT_TRUE(IsShown("DynamicTop"));
  Tap("Previous");
  EXPECT_NE(ShownId(), latent);
}

}  // namespace
}  // namespace valmora
