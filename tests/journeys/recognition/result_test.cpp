/*
 * Opens the result screen for chosen notes without going through recognition. ShowNote puts the
 * note into the shared transfer object and opens the scene, which takes the note from there. The
 * screen writes back to the same object when the note is turned over, so the tests read the side
 * from it.
 */
#include "foundation/navigation/data_transferer.h"
#include "support/journey.h"

namespace valmora {
namespace {

class RecognitionResult : public Journey {
 protected:
  // The app is launched only for the first note; later calls reopen the scene in the running app.
  // The note must be set before Open.
  void ShowNote(const BanknoteData& note) {
    if (!IsOn()) LaunchAt("SettingsScene");
    DataTransferer::TransferObject = note;
    Open("DetectResultScene");
  }
};

TEST_F(RecognitionResult, OnlyThreeNotesOfferTheCheck) {
  // The last case must stay last: the check after the loop looks at the screen it leaves behind, a
  // 5000 of the unknown year 1999.
  const std::pair<BanknoteData, bool> cases[] = {
      {{"5000", "2010", "2"}, true}, {{"2000", "2017", "1"}, true},  {{"1000", "2010", "1"}, true},
      {{"500", "2010", "1"}, false}, {{"5000", "2023", "1"}, false}, {{"5000", "1999", "1"}, false}};
  for (const auto& [note, offered] : cases) {
    ShowNote(note);
    EXPECT_EQ(IsShown("Check"), offered)
        << note.Nominal.toStdString() << " " << note.Modification.toStdString();
  }
  EXPECT_FALSE(IsShown("BanknoteCanvas")) << "an unknown year shows no note";
}

TEST_F(RecognitionResult, TheButtonAndASwipeOnTheNoteTurnItOver) {
  ShowNote({"200", "2017", "1"});
  Tap("Rotate");
  // Stops part of the way through the turn for the picture; the second below lets it finish.
  Step(200ms);
  Screenshot("result-turning");
  Step(1s);
  EXPECT_EQ(DataTransferer::TransferObject.Side, "2");
  EXPECT_EQ(Get("Reverse").opacity(), 1);

  // The same drag of 150 pixels is made beside the note and then on it, so only the place can
  // explain the different outcome.
  const QPointF beside = CentreOf("Found");
  Drag(beside, beside + QPointF(150, 0));
  EXPECT_EQ(DataTransferer::TransferObject.Side, "2");
  const QPointF on_note = CentreOf("BanknoteCanvas");
  Drag(on_note, on_note + QPointF(150, 0));
  Step(1s);
  EXPECT_EQ(DataTransferer::TransferObject.Side, "1");
  EXPECT_EQ(Get("Reverse").opacity(), 0);
}

TEST_F(RecognitionResult, TheHundredOf2022TakesTheReducedForm) {
  ShowNote({"100", "2026", "2"});
  // Both the year and the side are replaced: 2026 and side 2 become 2022 and side 1.
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"100", "2022", "1"}));
  EXPECT_TRUE(ShowsText("The 100 ruble banknote of 2022 or 2026"));
  for (const char* hidden : {"Rotate", "Found", "Audio", "Features"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
  Screenshot("result-reduced");
}

TEST_F(RecognitionResult, TheMenuLeadsAwayAndBack) {
  ShowNote({"50", "2004", "1"});
  Tap("Menu");
  Step(400ms);
  Tap("MenuSettings");
  PressBack();
  EXPECT_EQ(SceneName(), "DetectResultScene");
}

TEST_F(RecognitionResult, LooksRightInEveryLanguageAndOrientation) {
  LaunchAt("DetectResultDemoScene");
  EXPECT_TRUE(ShowsText("5000"));
  Screenshot("result-portrait");
  Turn(DeviceOrientation::LandscapeLeft);
  Screenshot("result-landscape");
  SetRussian(true);
  SetNight(true);
  // Reopening the scene makes it take up the new language and night colours.
  ShowNote({"100", "2018", "1"});
  Screenshot("result-landscape-night");
  Turn(DeviceOrientation::Portrait);
  ShowNote({"2000", "2017", "2"});
  Screenshot("result-portrait-night");
}

}  // namespace
}  // namespace valmora
