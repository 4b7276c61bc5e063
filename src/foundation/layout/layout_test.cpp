/*
 * Runs the layout components on a staged screen and checks insets, relayouts and rotation. The
 * tests change the window, the device's orientation or the stored mode, let frames pass, and then
 * read the log, the nodes or Screen.
 */
#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/imposer.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/settings/app_settings.h"
#include "support/stage.h"

namespace valmora {
namespace {

class Layout : public Stage {
 protected:
  void ShowWith(const QString& content) { Show(content, {"Valmora.Foundation"}); }
};

TEST_F(Layout, InsetsAreLimitedAndTurnedIntoLayoutUnits) {
  PowerOn({.window_size = {1080, 1920}}, [] { return false; });
  Show("");
  // 0.7 is limited to 0.5, which is 540 of 1080 pixels; 0.05 of 1920 is 96. At 0.75 pixels per
  // unit they become 720 and 128. The negative fraction is limited to 0.
  EXPECT_EQ(GetSafeAreaBounds::GetScaledSafeAreaByPercents(0.7F, 0.05F, -0.1F, 0),
            (SafeAreaValues{720, 128, 0, 0}));
}

TEST_F(Layout, AnAdapterLaysOutAtFirstThenOnlyWhenSomethingChanges) {
  ShowWith("TestImposer {}");
  Step(2s);
  // Two seconds cover several polls of the safe area, and none of them may cause a second layout.
  EXPECT_EQ(log.Count("New orientataion: Portrait"), 1);
  PressKey(Qt::Key_F4);
  // Longer than the 500 ms between polls, so the changed insets are noticed within this step.
  Step(600ms);
  EXPECT_EQ(log.Count("New orientataion: Portrait"), 2);
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(The<TestImposer>().IsHorisontal());

  AppHelpsController::StartHelp();
  // Called by hand, because the start of the help is not among the changes that Update watches.
  The<TestImposer>().UpdateOrientation();
  EXPECT_FALSE(The<TestImposer>().IsHorisontal());
  AppHelpsController::StopHelp();
}

TEST_F(Layout, MoversKeepContentClearOfTheBarAndTheCutOut) {
  PowerOn({.window_size = {2560, 1440}}, [] { return false; });
  StatusBarController::SetStatusBarVisible();
  PressKey(Qt::Key_F4);
  ShowWith(
      R"(Node { objectName: "Bar"; dock: Node.Top; StatusBarUiMover { isHeight: true; addStatusBarValue: 20 } }
              Node { objectName: "Body"; dock: Node.Fill; StatusBarUiMover { isTopMargin: true } SafeAreaMover {} })");
  // The bar's inset of 84 and the 20 added to it.
  EXPECT_EQ(Get("Bar").height(), 104);
  // The two movers share this node: SafeAreaMover sets the left edge at 130 and leaves the top
  // edge, which StatusBarUiMover puts at 84.
  EXPECT_EQ(Get("Body").position(), QPointF(130, 84));
}

TEST_F(Layout, TheStoredModeOrABlockHoldsTheScreenAgainstTheDevice) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Landscape);
  ShowWith("StatusBarSimpleImposer {}");
  EXPECT_EQ(Screen::Width(), 960);

  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Auto);
  AutoRotateInitier::InitAutoRotate();
  // The automatic mode does not allow this orientation, so the screen stays in portrait.
  Turn(DeviceOrientation::PortraitUpsideDown);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  AutoRotateInitier::BlockAutoRotate();
  Turn(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

  ShowWith("MyAutoRotateScript { enabledLandscapeRight: true }");
  // The device is still held as it was turned above. The script sets the orientation itself, so
  // the block on automatic turning does not stop it.
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
  ShowWith("ChangeOrientation { screenOrientation: ScreenOrientation.LandscapeLeft }");
  // This component does not ask how the device is held.
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace valmora
