/*
 * Tests the main screen's carousel of notes and the buttons around it. SetUp launches with the
 * agreement already accepted, and the drags start at the front note and wait for the carousel to
 * settle. Results are read as the caption, which names the note in front, and as the position,
 * which keeps counting past the ends of the ring.
 */
#include "foundation/navigation/app_helps_controller.h"
#include "journeys/shell/shell_journey.h"
#include "shell/main_screen/first_scene_controller.h"

namespace valmora {
namespace {

// In the window of 540 by 960, a drag of 165 pixels turns the carousel by one note.
class MainScreen : public ShellJourney {
 protected:
  void SetUp() override { LaunchAccepted(); }

  // The 600 ms let the carousel come to rest. Read earlier, the caption and position could still
  // be changing.
  void DragBy(QPointF way, Clock::duration time) {
    Drag(CentreOf("FrontNote"), CentreOf("FrontNote") + way, time);
    Step(600ms);
  }

  QString Caption() { return Get<Label>("NoteCaption").Text(); }
  float Position() { return The<Gallery>().CurrentPosition; }
};

TEST_F(MainScreen, TheCarouselFlicksSnapsAndStopsAtOneNote) {
  EXPECT_EQ(Caption(), "5000 rubles");
  // The same 60 pixels are dragged at 600 pixels a second and then at 30. The fast drag turns one
  // note, from -4 to -3. The slow one covers only 0.36 of a note and falls back.
  DragBy({60, 0}, 100ms);
  EXPECT_EQ(Caption(), "2000 rubles") << "a flick";
  DragBy({60, 0}, 2s);
  EXPECT_EQ(Position(), -3) << "slow and short snaps back";
  // 120 of 165 pixels is 0.73 of a note, past the half, so even a slow drag goes on to the next.
  DragBy({-120, 0}, 4s);
  EXPECT_EQ(Position(), -4) << "slow and long snaps on";
  // 260 pixels is 1.58 notes and would round to two, but a drag may turn only one. From 5000 at -4
  // this leads to 5 at -5.
  DragBy({-260, 0}, 400ms);
  EXPECT_EQ(Position(), -5) << "a long drag goes one note";
  EXPECT_EQ(Caption(), "5 rubles") << "round the ring";
  DragBy({20, 150}, 200ms);
  EXPECT_EQ(Position(), -5) << "across the carousel";

  Turn(DeviceOrientation::LandscapeLeft);
  // In landscape the carousel follows vertical drags: 60 pixels down goes on from 5 to 10.
  DragBy({0, 60}, 100ms);
  EXPECT_EQ(Caption(), "10 rubles");

  Tap("Settings");
  PressBack();
  Step();
  EXPECT_EQ(Caption(), "10 rubles") << "kept for the next visit";
}

TEST_F(MainScreen, ItsButtonsStayOnASquarerScreen) {
  for (const QSize size : {QSize(1600, 1200), QSize(960, 540), QSize(1200, 1600)}) {
    LaunchAccepted({.window_size = size});
    for (const char* button : {"Settings", "Camera", "Information"}) {
      const Node& node = Get(button);
      EXPECT_TRUE(QRectF(QPointF(), size).contains(node.mapRectToScene(node.boundingRect())))
          << button << " at " << size.width() << "x" << size.height();
    }
  }
}

TEST_F(MainScreen, TheCaptionStaysClearOfTheNameBelowATallStatusBar) {
  for (const QSize size : {QSize(540, 960), QSize(1200, 1600)}) {
    LaunchAccepted({.window_size = size});
    PressKey(Qt::Key_F4);
    Step(600ms);
    const Node& name = Get("AppName");
    const Label& caption = Get<Label>("NoteCaption");
    // The caption's text sits at the bottom of its box, so its top is the box height less the text
    // height: 100 less 40 gives 60. The box itself may reach up beside the name.
    EXPECT_LT(name.mapToScene({0, name.height()}).y(),
              caption.mapToScene({0, caption.height() - caption.implicitHeight()}).y())
        << size.width() << "x" << size.height();
  }
}

TEST_F(MainScreen, OnlyATapOnTheFrontNoteOpensIt) {
  // An empty scene is enough here, as only the change of scene and the note handed over are
  // checked.
  ReplaceByEmptyScene("AllSignsScreen");
  // A pixel a frame meets the drag threshold exactly, and never passes it.
  DragBy({20, 0}, 20 * kFrame);
  // A point near the left edge, beside the front note.
  Tap(QPointF(20, 480));
  EXPECT_EQ(SceneName(), "FirstScene");

  // While the help is shown, neither the flick nor the tap may act. The 5000 opened at the end
  // also proves that the flick did not turn the carousel.
  AppHelpsController::IsViewHelps = true;
  DragBy({60, 0}, 100ms);
  Tap("FrontNote");
  EXPECT_EQ(SceneName(), "FirstScene");
  AppHelpsController::IsViewHelps = false;

  Step();
  Tap("FrontNote");
  EXPECT_EQ(SceneName(), "AllSignsScreen");
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"5000", "2023", "1"}));
}

TEST_F(MainScreen, TheTapThatClosesTheCameraWarningOpensNothingBehindIt) {
  // With the permission denied, the camera button brings up the warning instead of the camera.
  Host().CameraPermission = Bridge::Permission::Denied;
  Tap("Camera");
  Tap("CameraWarning/Reject");
  // Follows the tap on Reject with no Step between them, and still must not open the note.
  Tap("FrontNote");
  EXPECT_FALSE(IsShown("CameraWarning"));
  EXPECT_EQ(SceneName(), "FirstScene");
}

}  // namespace
}  // namespace valmora
