/*
 * Drives the all-features screen inside a running application. A test puts a note into the shared
 * DataTransferer::TransferObject and opens the scene, then sends taps, drags, wheel turns and
 * device turns, with Step giving animations time to finish. Results are read back from the marks,
 * the opacity of the note's faces, the imposer's zoom and shift, and the transfer object, which
 * the screen updates when the note is flipped or its year changed. The last two tests mount small
 * QML snippets.
 */
#include <QFont>

#include "catalogue/all_signs/all_signs_scene.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "platform/engine/device/screen.h"
#include "support/journey.h"

namespace valmora {
namespace {

class AllFeatures : public Journey {
 protected:
  void ShowNote(const BanknoteData& note) {
    // Launches at the first call and later just reopens the scene, so a test can show several
    // notes in one run, and preferences set before the first call are there at launch.
    if (!IsOn()) LaunchAt("SettingsScene");
    DataTransferer::TransferObject = note;
    Open("AllSignsScreen");
    Step(1s);
  }

  static std::vector<std::int64_t> MarkedIds() {
    std::vector<std::int64_t> ids;
    for (const SignButton* mark : Components::FindAll<SignButton>()) ids.push_back(mark->sign_id);
    return ids;
  }
};

TEST_F(AllFeatures, FeaturesTakeTurnsUntilATabFiltersThem) {
  ShowNote({"5000", "2023", "1"});
  const std::vector<Sign> signs = BanknoteDbHelper::GetBanknoteData("5000", "2023", "1").SignsFront;
  // The bound is inclusive so that the cycle is seen to wrap: with four signs, turns 0 to 4 expect
  // signs 0, 1, 2, 3 and 0 again.
  for (std::size_t turn = 0; turn <= signs.size(); ++turn) {
    ASSERT_EQ(MarkedIds(), std::vector{signs[turn % signs.size()].Id});
    Step(2820ms);
  }

  Tap("InclineSign");
  EXPECT_EQ(std::ssize(MarkedIds()), std::ranges::count(signs, SignType::InclineSign, &Sign::SignType));
  EXPECT_TRUE(IsShown("InclineSign/SelectedBorder"));
  Tap("InclineSign");
  EXPECT_EQ(DataTransferer::TransferObject.SelectedSignType, SignType::Null);
  EXPECT_EQ(MarkedIds().size(), 1);
}

TEST_F(AllFeatures, WithHintsOffTheFirstTypeIsChosenUntilItIsCleared) {
  Preferences::SetInt(SettingKeys::kHelpsDisabled, 1);
  ShowNote({"200", "2017", "1"});
  // The note was passed without a type, so the screen chose this one itself. Clearing it leaves no
  // marks at all, as no cycle takes over when hints are off.
  EXPECT_EQ(The<AllSignsScene>().CurrentSignType(), SignType::LumenSign);
  Tap("LumenSign");
  EXPECT_TRUE(MarkedIds().empty());
}

TEST_F(AllFeatures, AMarkLiesOnItsPointOfThePictureHoweverTheNoteLies) {
  LaunchAt("SettingsScene");
  for (const auto held : {DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft}) {
    Turn(held);
    for (const BanknoteData& note : {BanknoteData{"200", "2017", "1"},
                                     {"200", "2017", "2"},
                                     {"100", "2018", "1"},
                                     {"100", "2018", "2"}}) {
      ShowNote(note);
      const auto& mark = The<SignButton>();
      const Node& face = Get(note.Side == "1" ? "Front" : "Reverse");
      // Pivots are fractions of the picture while a node's own coordinates start at its centre,
      // hence the 0.5: a pivot of 0.75 on a face 400 wide lies 100 from the centre.
      const QPointF feature =
          face.ToScreen({(mark.PivotX - 0.5) * face.width(), (mark.PivotY - 0.5) * face.height()});
      EXPECT_EQ(face.opacity(), 1);
      EXPECT_LT((mark.GetNode()->ToScreen({}) - feature).manhattanLength(), 1)
          << (note.Nominal + " side " + note.Side).toStdString() << " held " << static_cast<int>(held);
    }
  }
}

TEST_F(AllFeatures, ASwipeAlongTheNoteFlipsItUnlessItIsZoomed) {
  Preferences::SetInt(SettingKeys::kHelpsDisabled, 1);
  ShowNote({"500", "2010", "1"});
  Tap("LumenSign");
  const QPointF centre = CentreOf("BanknoteCanvas");
  // A drag in x crosses the upright note and keeps its side; one in y runs along it and flips it.
  Drag(centre, centre + QPointF(120, 0));
  EXPECT_EQ(DataTransferer::TransferObject.Side, "1");
  Drag(centre, centre + QPointF(0, 200));
  // Stops partway through the flip for the picture; the next step lets it end before the opacity
  // is checked.
  Step(160ms);
  Screenshot("all-signs-flipping");
  Step(1s);
  EXPECT_EQ(Get("Reverse").opacity(), 1);

  // Once zoomed, the same drag in y no longer flips, so Side stays 2, and drags move the picture
  // instead. Zooming out by the same amount must also take the shift back to zero.
  Wheel(centre, 30);
  Drag(centre, centre + QPointF(0, 200));
  Drag(centre, centre + QPointF(260, 0));
  Drag(centre, centre + QPointF(260, 0));
  EXPECT_EQ(DataTransferer::TransferObject.Side, "2");
  EXPECT_EQ(The<AllSignsSceneImposer>().ZoomCf(), 1500);
  EXPECT_EQ(The<AllSignsSceneImposer>().Delta().x(), 1050);
  EXPECT_TRUE(IsShown("StaticRotate"));
  Screenshot("all-signs-zoomed");
  Wheel(centre, -30);
  EXPECT_EQ(The<AllSignsSceneImposer>().Delta(), QPointF());
}

TEST_F(AllFeatures, ASwipeTurnsTheScreenToTheWayThePhoneIsHeld) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Portrait);
  ShowNote({"500", "2010", "1"});
  const auto swipe = [this] {
    const QPointF centre = CentreOf("BanknoteCanvas");
    Drag(centre, centre + QPointF(0, 200));
    Step(1s);
    return Screen::Orientation();
  };
  Turn(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  Tap("BanknoteCanvas");
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait) << "a tap is no swipe";
  EXPECT_EQ(swipe(), ScreenOrientation::LandscapeRight);
  // Neither of these tells which way is up, so a swipe keeps the orientation it last set.
  for (const auto held : {DeviceOrientation::FaceUp, DeviceOrientation::Unknown}) {
    Turn(held);
    EXPECT_EQ(swipe(), ScreenOrientation::LandscapeRight) << static_cast<int>(held);
  }
  Turn(DeviceOrientation::PortraitUpsideDown);
  EXPECT_EQ(swipe(), ScreenOrientation::Portrait);
  Screenshot("all-signs-turned-by-a-swipe");

  // The next start applies the stored mode again.
  Turn(DeviceOrientation::LandscapeLeft);
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Landscape);
  // The application is still on, so this just reopens the scene, and the screen turns without a
  // swipe.
  ShowNote({"500", "2010", "1"});
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(AllFeatures, ASwipeOnAFlatPhoneTurnsNothingAndOneOnItsSideTurnsTheScreen) {
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Portrait);
  ShowNote({"500", "2010", "1"});
  const auto swipe = [this] {
    const QPointF centre = CentreOf("BanknoteCanvas");
    Drag(centre, centre + QPointF(0, 200));
    Step(1s);
    return Screen::Orientation();
  };
  PressKey(Qt::Key_F2);
  PressKey(Qt::Key_Home);
  EXPECT_EQ(swipe(), ScreenOrientation::Portrait) << "F2 stood it on its left side, but Home laid it flat";
  HoldKey(Qt::Key_Left, 2s);
  EXPECT_EQ(swipe(), ScreenOrientation::LandscapeLeft);
  Screenshot("all-signs-turned-on-its-side");
}

TEST_F(AllFeatures, AnotherYearKeepsTheSideAndTheFilter) {
  ShowNote({"100", "2004", "2", SignType::LoupeSign});
  Tap("ModificationButton");
  Step(400ms);
  EXPECT_LT(CentreOf("1997").x(), CentreOf("2022").x());
  EXPECT_EQ(Get<Label>("2004").FontWeight(), QFont::Bold);
  Screenshot("all-signs-years");
  Wheel(CentreOf("BanknoteCanvas"), 10);
  EXPECT_EQ(The<AllSignsSceneImposer>().ZoomCf(), 0);
  Tap("2004");
  // Choosing the year already shown just closes the list; a fade would show in the opacity this
  // soon after the tap.
  Step(100ms);
  EXPECT_EQ(Get("BanknoteCanvas").opacity(), 1);
  Step(400ms);
  EXPECT_FALSE(IsShown("1997"));

  Tap("ModificationButton");
  Step(400ms);
  Tap("2015");
  Step(1500ms);
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"100", "2015", "2", SignType::LoupeSign}));
  EXPECT_EQ(Get("Reverse").opacity(), 1);
  EXPECT_EQ(Get("BanknoteCanvas").opacity(), 1);
  EXPECT_FALSE(MarkedIds().empty());
}

TEST_F(AllFeatures, ANoteThatTheDatabaseLacksLeavesAUsableScreen) {
  ExpectProblem("has no note 200 of 1997");
  ShowNote({"200", "1997", "1"});
  Tap("TouchSign");
  EXPECT_TRUE(MarkedIds().empty());
  ExpectProblem("push client's dependencies");
  PressBack();
  EXPECT_EQ(SceneName(), "FirstScene");
}

TEST_F(AllFeatures, LooksRightInEveryLanguageAndOrientation) {
  ShowNote({"5000", "2023", "1", SignType::InclineSign});
  Screenshot("all-signs-portrait");
  Turn(DeviceOrientation::LandscapeLeft);
  Screenshot("all-signs-landscape");
  SetRussian(true);
  SetNight(true);
  ShowNote({"100", "2018", "2", SignType::LumenSign});
  Screenshot("all-signs-landscape-night");
  Tap("BanknoteInfo");
  Step(600ms);
  Wheel(CentreOf("BanknoteCanvas"), 10);
  EXPECT_EQ(The<AllSignsSceneImposer>().ZoomCf(), 0);
  Screenshot("all-signs-landscape-description");
  Turn(DeviceOrientation::Portrait);
  Tap("PlayNarration");
  Step(3s);
  EXPECT_GT(log.Count("Audio: "), 0);
  Screenshot("all-signs-portrait-description");
}

TEST_F(AllFeatures, OnlyALabelThatNamesTheFiveThousandOpensItsNoteOf2010) {
  LaunchAt("SettingsScene");
  const BanknoteData before{"100", "2004", "2", SignType::LoupeSign};
  DataTransferer::TransferObject = before;
  // The first text holds 500 but not 5000, so the transfer object has to stay as it was. The
  // second replaces note, year and side but keeps the chosen LoupeSign.
  for (const char* text : {"500 rubles", "5000 rubles"}) {
    Show(QString(R"(Caption { id: label; text: "%1"; Open5000ModBnk { textEl: label } })").arg(text),
         {"Valmora.Foundation", "Valmora.AllSigns"});
    The<Open5000ModBnk>().Open5000Bnk();
    Step();
    const bool opens = QString(text).startsWith("5000");
    EXPECT_EQ(SceneName() == "AllSignsScreen", opens) << text;
    const BanknoteData shown = opens ? BanknoteData{"5000", "2010", "1", SignType::LoupeSign} : before;
    EXPECT_EQ(DataTransferer::TransferObject, shown);
  }
}

TEST_F(AllFeatures, ACalloutDrawsItsLineToThePointOnTheNote) {
  Show(R"(Node { sizeDelta: "1000,2300"
                 Node { objectName: "Label"; sizeDelta: "100,50"
                        ProportionalPosition { indentSide: ProportionalPosition.Right; indentValue: 100
                                               horizontalProportion: 0.25; vericalProportion: 0.1 } } })",
       {"Valmora.AllSigns"});
  // Positions count from the parent's centre with y upwards: x is the right edge 500 less the
  // indent 100, and y is 2300 * (0.5 - 0.1) = 920.
  EXPECT_EQ(Get("Label").LocalPosition(), QVector3D(400, 920, 0));
  // The point lies at 1000 * (0.25 - 0.5) = -250 and the label's left edge at 400 - 50 = 350, so
  // the line spans 600.
  EXPECT_EQ(Get("RawImage [Line](Clone)").width(), 600);
}

}  // namespace
}  // namespace valmora
