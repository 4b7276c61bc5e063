/*
 * Drives the batch tool through its own controls and reads its counts back from the result text. A
 * test fills a temporary folder, and Run enters the path and taps Start. Recognition goes on while
 * frames pass, so the tests wait for the text or the button to change.
 */
#include "platform/engine/widgets/controls.h"
#include "platform/engine/widgets/label.h"
#include "support/journey.h"
#include "support/note_frames.h"

namespace valmora {
namespace {

class BatchTool : public Journey {
 protected:
  void SetUp() override { LaunchAt("BnkCheckerDebugScene"); }

  void Run(const std::string& folder) {
    Get<InputField>("Folder").SetText(folder.c_str());
    Tap("Start");
  }
  QString Result() const { return Get<Label>("Result").Text(); }

  TemporaryFolder photos;
};

TEST_F(BatchTool, CountsAnswersByYearAndABrokenFileAsNoNote) {
  // The mixed case of the extensions must not matter, while .tif is left out: three of four files
  // are counted. The broken c.bmp is completed as an error, giving 2 of 3 found, or 66.67%.
  WriteNoteFrame(photos.Path() / "a.JPEG", "1000-2004-1");
  WriteNoteFrame(photos.Path() / "b.Png", "1000-1997-1");
  WriteFile(photos.Path() / "c.bmp", "not a picture");
  WriteFile(photos.Path() / "d.tif", "not taken");
  ExpectProblem("c.bmp");
  Tap("Note");
  Tap("Option 1000");
  Run(photos.Path());

  ASSERT_TRUE(WaitUntil([&] { return ShowsText("100% (Затрачено"); }));
  EXPECT_TRUE(Result().endsWith(
      "FullCount: 3\nCompleteCount: 3\nFindCount: 2 (66.666664%)\nErrorCount: 1 (33.333332%)\n"
      "BadPositionCount: 0\n\nModifications:\nYear1997: 1\nYear2004: 1"))
      << Result().toStdString();
  EXPECT_TRUE(IsShown("Start"));
  Screenshot("batch-tool");
}

TEST_F(BatchTool, StartsNothingWithoutAFolderThatCanBeListed) {
  Run("  ");
  EXPECT_EQ(Result(), "Input error");
  ExpectProblem("no-such-folder");
  Run(photos.Path() / "no-such-folder");
  EXPECT_TRUE(IsShown("Start"));

  Run(photos.Path());
  Step(600ms);
  // An empty folder gives 0 of 0, which is shown as NaN, and progress stays at 0%.
  EXPECT_TRUE(ShowsText("FindCount: 0 (NaN%)"));
  EXPECT_TRUE(ShowsText("0% (Затрачено"));
}

TEST_F(BatchTool, ARestartedRunKeepsItsOwnCountsAndTheSceneMayBeLeftDuringIt) {
  const std::string first = WriteNoteFrame(photos.Path() / "0.jpg", "5000-2010-1");
  for (int copy = 1; copy < 8; ++copy)
    std::filesystem::copy(first, photos.Path() / (std::to_string(copy) + ".jpg"));
  Run(photos.Path());
  // Stopped and started at once, the first run may still have files in hand. Any it added to the
  // second would push the counts past 8.
  Tap("Stop");
  Tap("Start");
  ASSERT_TRUE(WaitUntil([&] { return IsShown("Start"); }));
  EXPECT_TRUE(ShowsText("CompleteCount: 8\nFindCount: 8"));

  Tap("Start");
  Open("SettingsScene");
  // The scene is gone, so only the log can tell that each run begun has also finished.
  EXPECT_TRUE(WaitUntil([&] { return log.Count("Start: ") == log.Count("Complete: "); }));
}

}  // namespace
}  // namespace valmora
