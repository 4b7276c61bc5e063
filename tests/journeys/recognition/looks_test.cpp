// Opens the recognition screens, the side menu and the batch tool in every look, and leaves the pictures in
// the build's screens/recognition-*.png.
#include "support/journey.h"
#include "support/note_frames.h"

namespace valmora {
namespace {

class RecognitionLooks : public Journey, public testing::WithParamInterface<Look> {
 protected:
  void LaunchInLook(HostOptions options) {
    SetRussian(GetParam().russian);
    SetNight(GetParam().night);
    options.window_size = GetParam().window;
    Launch(options);
    // The screen sees a new cut-out at its next poll of the safe area.
    if (GetParam().cut_out) PressKey(Qt::Key_F4);
    Step(600ms);
  }

  void Capture(const QString& name) { Journey::Capture("recognition", GetParam(), name); }
};

TEST_P(RecognitionLooks, EachScreenOpensWithoutAWarning) {
  // The simulated camera brings its note into view after two seconds.
  LaunchInLook({.first_scene = "PreDetectScreenScene"});
  ASSERT_EQ(SceneName(), "DetectScene");
  Capture("detect");
  ASSERT_TRUE(WaitForScene("DetectResultScene"));
  Capture("result");
  // A button as wide as the screen holds its label on one line.
  if (GetParam().window.width() < GetParam().window.height()) {
    for (const char* button : {"Features", "Check", "AnotherBanknote"})
      EXPECT_EQ(LineCount(button), 1) << button;
  }
  Tap("Menu");
  Step(400ms);
  Capture("menu");

  const std::string ten = WriteNoteFrame(writable_folder.Path() / "ten.png", "10-2004-2");
  LaunchInLook({.first_scene = "PreDetectScreenScene", .camera = ten.c_str()});
  ASSERT_TRUE(WaitUntil([&] { return IsShown("TurnOver"); }));
  Capture("turn-over");

  LaunchInLook({.first_scene = "BnkCheckerDebugScene"});
  Tap("Note");
  Capture("batch");
}

INSTANTIATE_TEST_SUITE_P(, RecognitionLooks,
                         testing::Values(Look{"small_en_day", {540, 960}, false, false, false},
                                         Look{"tall_ru_night", {1080, 2340}, true, true, true},
                                         Look{"narrow_en_night", {540, 1170}, false, true, false},
                                         Look{"wide_en_night", {1600, 1200}, false, true, true},
                                         Look{"wide_ru_day", {1600, 1200}, true, false, false},
                                         Look{"landscape_en_day", {1170, 540}, false, false, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora
