// The feature screen in preview mode.
#include "catalogue/demonstrations/demonstration_builder.h"
#include "catalogue/feature/sign_rules.h"
#include "feature_journey.h"

#include "foundation/database/sqlite.h"
#include "foundation/files/asset_path.h"
#include "shell/review/send_review_controller.h"

namespace valmora {
namespace {

using enum SignShowType;
using Preview = FeatureJourney;

// Counts the pixels of the area whose grey level differs by more than 12, so faint differences are
// ignored: 100 against 112 does not count, 100 against 113 does. Both ends of the rectangle are
// included, as QRect's bottom and right are its last row and column. The area must lie inside both
// pictures.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      changed += qAbs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 12;
    }
  }
  return changed;
}

TEST_F(Preview, EveryFeatureOfEveryNoteComesToTheMiddleWithoutAWarning) {
  const std::vector<CataloguedSign> all = AllSigns();
  // Without this floor an empty or shortened catalogue would let the loop pass with nothing
  // checked.
  ASSERT_GT(all.size(), 300u);
  for (const CataloguedSign& entry : all) {
    SCOPED_TRACE(entry.sign.sign_id);
    // A visit is made only when the feature is not among the marks on screen. Otherwise the
    // feature is chosen within the open group, so the walk also covers changes from one feature to
    // the next.
    if (std::ranges::count(MarkIds(), entry.sign.sign_id) == 0) Visit(entry);
    The<SignInfoScreen>().OnSignButtonClick(entry.sign.sign_id);
    // The change must be over before the state, pivot and scale are read.
    Step(2s);
    EXPECT_EQ(DataTransferer::TransferObject.Side, QString::number(entry.sign.sign_side));
    EXPECT_EQ(Get("SignPicture").GetComponent<Animator>()->CurrentState(), PreviewStateOf(entry.sign));
    EXPECT_NEAR(Get("SignPicture").Pivot().y(), PivotOf(entry.sign).y(), 1e-4);
    // The picture is enlarged 2.75 times on top of the feature's own scale: a scale value of 2
    // gives 5.5.
    EXPECT_NEAR(Get("SignPicture").LocalScale().x(), 2.75 * entry.sign.GetScaleValue(), 1e-4);
    EXPECT_TRUE(IsShown("BanknoteElements"));
  }
}

TEST_F(Preview, EveryShowTypeMovesAndEnds) {
  for (int type = 1; type <= 19; ++type) {
    SCOPED_TRACE(type);
    Visit(static_cast<SignShowType>(type));
    const QImage at_rest = Grab();
    Step(1700ms);
    const QImage first = Screenshot(QString("preview-%1-a").arg(type));
    // The second picture comes 3.9 s into the show, or 6.7 s for types 6 and 18. With the 13 s
    // below, each show has had at least 16.9 s to end.
    Step(type == 6 || type == 18 ? 5s : 2200ms);
    const QImage second = Screenshot(QString("preview-%1-b").arg(type));
    // Spans x 170 to 369 and y 380 to 579, which is 40,000 pixels, so more than 1000 changed
    // pixels means over 2.5% of the area.
    const QRect middle(170, 380, 200, 200);
    EXPECT_GT(ChangedPixels(at_rest, first, middle), 1000);
    EXPECT_GT(ChangedPixels(first, second, middle), 1000);
    EXPECT_TRUE(IsShown("PauseSign"));
    Step(13s);
    EXPECT_TRUE(IsShown("PlaySign"));
  }
}

TEST_F(Preview, PauseHoldsPlayResumesAndTheEndInvitesOnce) {
  Visit(OVIMode);
  Step(600ms);
  Tap("PauseSign");
  const float held = Pose().RotationX;
  Step(2s);
  // Exact equality is meant: a paused show may not creep at all in two seconds.
  EXPECT_EQ(Pose().RotationX, held);
  EXPECT_FALSE(IsShown("Invitation"));
  Tap("PlaySign");
  // No Step comes before this check, so the pose must have moved by the time Tap returns.
  EXPECT_GT(Pose().RotationX, held);

  Step(6500ms);
  EXPECT_TRUE(IsShown("Invitation"));
  Screenshot("feature-invitation");
  Tap("PlaySign");
  Step(1300ms);
  // The replay starts from the beginning, so 1.3 s in the pose is back near 30 degrees.
  EXPECT_NEAR(Pose().RotationX, 30, 0.1);
  // With the 1.3 s above this makes 7.3 s, about as long as the first run took to bring the
  // invitation. This time it must stay away.
  Step(6s);
  EXPECT_FALSE(IsShown("Invitation"));
}

TEST_F(Preview, ButtonsSwipesAndMarksGoRoundTheGroup) {
  Visit(OVMI2DMode);
  const std::vector<std::int64_t> ids = MarkIds();
  Step();
  // The reference and the position taken from it are used again after several changes of feature,
  // so the marks must stay the same nodes, in the same place, while the group is gone round.
  const Node& first_circle = *Get("Marks").Children().front()->Find("Round");
  const QPointF first_mark = first_circle.mapToScene(first_circle.boundingRect().center());
  Tap(first_mark);
  EXPECT_EQ(ShownId(), ids.front());
  Step(2s);
  Tap("Previous");
  // Stepping back from the first feature wraps to the last.
  EXPECT_EQ(ShownId(), ids.back());
  Step(240ms);
  Screenshot("feature-flip");
  Step(1s);
  EXPECT_EQ(DataTransferer::TransferObject.Side.toInt(), 2);
  // A mark is 80 wide while another feature is shown and 120 when its own is, as checked further
  // down.
  EXPECT_EQ(first_circle.width(), 80);

  // The second swipe cuts into the flip.
  Drag({400, 400}, {150, 400});
  Drag({400, 400}, {150, 400});
  Step(2s);
  // From the last feature the first swipe wraps to ids[0] and the second goes on to ids[1]. A
  // swipe lost during the flip would leave ids[0] here.
  EXPECT_EQ(ShownId(), ids[1]);
  EXPECT_EQ(DataTransferer::TransferObject.Side.toInt(), 1);
  // A flip that is cut short must still end with the picture's parent unturned, or the next
  // feature would stand askew.
  EXPECT_EQ(Get("SignPicture").ParentNode()->EulerAngles(), QVector3D());
  EXPECT_EQ(SendReviewUtils::GetBanknoteSignViewCount(), 4);

  Tap("PauseSign");
  Tap(first_mark);
  EXPECT_EQ(first_circle.width(), 120);
  Step(12s);
  EXPECT_TRUE(IsShown("PlaySign")) << "a mark must set a paused preview going again";

  Tap("Menu");
  Step(400ms);
  Drag({350, 700}, {100, 700});
  // The swipe was made with the menu open, so the feature chosen by the mark must still be shown.
  // One press of Back then leaves the screen.
  EXPECT_EQ(ShownId(), ids.front());
  PressBack();
  EXPECT_EQ(SceneName(), "AllSignsScreen");
}

TEST_F(Preview, TheMagnifierMovesWithinASideAndIsMadeAnewForTheOther) {
  Visit(LoupeMode);
  Step(2s);
  // A QPointer turns null when its object is destroyed, so it can show both that the magnifier was
  // kept and, later, that it is gone.
  const QPointer<LoupeScript> first = FindLoupe(Get("BanknoteElements"));
  ASSERT_TRUE(first);
  const QString side = DataTransferer::TransferObject.Side;
  Tap("Next");
  Step(2s);
  ASSERT_EQ(DataTransferer::TransferObject.Side, side) << "the group must have two features on a side";
  EXPECT_EQ(FindLoupe(Get("BanknoteElements")), first);
  // Goes on until the side changes, ten times at most. If it never changes, the null check below
  // fails instead of the loop running for ever.
  for (int step = 0; step < 10 && DataTransferer::TransferObject.Side == side; ++step) {
    Tap("Next");
    Step(2s);
  }
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(FindLoupe(Get("BanknoteElements")));
}

TEST_F(Preview, TheDescriptionIsReadAndHeard) {
  const SignInfoResult sign = Visit(WatermarkMode).sign;
  Tap("Button [Description]");
  Step(2s);
  EXPECT_EQ(Get<Label>("Button [Description]/Text [lbl]").Color(), QColor(0, 255, 234));
  Screenshot("feature-text");
  // Closes the text again, so that the name opens the description from the plain preview.
  Tap("Button [Description]");

  Tap("SignName");
  Step(400ms);
  EXPECT_FALSE(IsShown("TextBlock"));
  EXPECT_EQ(Get<Label>("DescriptionText").Text(), sign.sign_description->Value);
  // While the description is open, the picture's origin must rest between 560 and 600 pixels down
  // the screen.
  EXPECT_LT(Get("SignPicture").ToScreen({}).y(), 600);
  EXPECT_GT(Get("SignPicture").ToScreen({}).y(), 560);
  Tap("PlayNarration");
  EXPECT_TRUE(WaitUntil([&] { return Get<Slider>("Slider").Value() > 0.2; }));
  Screenshot("feature-description");
  Drag({400, 400}, {150, 400});
  // A swipe must not change the feature while its description is open.
  EXPECT_EQ(ShownId(), sign.sign_id);

  Tap("Next");
  Step(2s);
  // Going to the next feature must not end the narration: it plays on there.
  EXPECT_TRUE(The<AudioControlScript>().IsPlaying);
  Tap("CloseDescription");
  Step(400ms);
  EXPECT_FALSE(IsShown("DescriptionPanel"));
  Tap("SignName");
  Step(400ms);
  // Closing the description also puts the player away, so opening it again shows the text alone.
  EXPECT_FALSE(IsShown("AudioPlayer"));

  // Leaves in the middle of a narration and of a change.
  Tap("PlayNarration");
  Tap("Next");
  PressBack();
  // Gives whatever was still under way when the screen was left time to run after it has gone.
  Step(1s);
}

TEST_F(Preview, BadDataLeavesAUsableScreen) {
  // Puts a screen with faulty data through a mode switch, a swipe, a drawing and the way out. The
  // switch is tapped only if shown, as a screen without a feature may lack it.
  const auto use_and_leave = [this] {
    Step(2s);
    if (IsShown("ModeSwitch")) Tap("ModeSwitch");
    Drag({400, 400}, {150, 400});
    Step(2s);
    Grab();
    for (int press = 0; press < 3; ++press) PressBack();
    EXPECT_EQ(SceneName(), "AllSignsScreen");
  };
  // Opened directly, with no feature chosen by a visit.
  Open("SignInfoScreen");
  Screenshot("feature-empty");
  use_and_leave();

  ExpectProblem("There is no feature 987654");
  Visit(CataloguedSign{"5000", "2023", {.sign_id = 987654, .sign_side = 1}});
  use_and_leave();

  ExpectProblem("lacks its picture");
  ExpectProblem("gone");
  // No statement has a WHERE clause, so every row is spoiled. The connection is a temporary that
  // closes at the end of this statement, before the visits below read the data.
  Sqlite::Connection(AssetPath::GetAndroidFilePath("mscdbv170.bytes"), Sqlite::Connection::Access::ReadWrite)
      .RunScript(
          "UPDATE sign SET sign_res1 = NULL, sign_res4 = NULL; UPDATE sign_res SET res_path = 'gone.png';"
          "UPDATE picture SET pic_a = 'gone.jpg'; UPDATE audio SET audio_path = 'gone'");
  for (const SignShowType type : {OVMI1DMode, TouchSign, LoupeMode, WatermarkMode}) {
    Visit(type);
    use_and_leave();
  }
}

TEST_F(Preview, FitsEveryScreen) {
  Preferences::SetInt(SettingKeys::kRamkaToggle, 1);
  SetRussian(true);
  SetNight(true);
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Auto);
  for (const QSize size : {QSize(960, 540), QSize(540, 1170), QSize(800, 600)}) {
    Launch({.window_size = size, .first_scene = "AllSignsScreen"});
    PressKey(Qt::Key_F4);
    Visit(SecurityThread4DModeWithImage);
    Step(1s);
    const QString name = QString("feature-%1x%2").arg(size.width()).arg(size.height());
    Screenshot(name);
    EXPECT_TRUE(IsShown("SignFrame"));
    const auto bounds = [this](const char* path) {
      return Get(path).mapRectToScene(Get(path).boundingRect());
    };
    for (const char* control : {"PauseSign", "ModeSwitch", "Button [Description]"}) {
      // The marks are shrunk by a pixel on each side, so that touching edges do not count as an
      // overlap. The screen below is widened by a pixel for the same reason: 960 wide accepts -1
      // to 961.
      EXPECT_FALSE(bounds("Marks").adjusted(1, 1, -1, -1).intersects(bounds(control))) << control;
      EXPECT_TRUE(QRectF(-1, -1, size.width() + 2, size.height() + 2).contains(bounds(control))) << control;
    }
    EXPECT_FALSE(bounds("ModeSwitch").intersects(bounds("PauseSign")));
    Tap("ModeSwitch");
    Step(1s);
    Screenshot(name + "-dynamic");
    // Back to the preview, so the description is pictured from the same state at each size.
    Tap("ModeSwitch");
    Tap("SignName");
    Step(1s);
    Screenshot(name + "-description");
  }
}

}  // namespace
}  // namespace valmora
