// Opens the all-features screen in its states, and walks the guided tour, in every look. The pictures are
// left in the build's screens/looks-*.png.
#include "catalogue/all_signs/all_signs_scene.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "support/journey.h"

namespace valmora {
namespace {

// Each test runs once per Look, so what it asserts has to hold in both languages and in portrait
// and landscape windows alike.
class AllFeaturesLooks : public Journey, public testing::WithParamInterface<Look> {
 protected:
  // Language, theme and the accepted licence are stored before Launch so that the first scene is
  // already built with them. The key for the cut-out needs a running application, so it comes
  // after, and three frames let the layout follow.
  void SetUp() override {
    SetRussian(GetParam().russian);
    SetNight(GetParam().night);
    Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
    Launch({.window_size = GetParam().window, .first_scene = "SettingsScene"});
    if (GetParam().cut_out) PressKey(Qt::Key_F4);
    Step(3 * kFrame);
  }

  void Capture(const QString& name) { Journey::Capture("all-signs", GetParam(), name); }

  QRectF SceneRect(const QString& path) const {
    const Node& node = Get(path);
    return node.mapRectToScene(node.boundingRect());
  }

  void ShowNote(const BanknoteData& note) {
    DataTransferer::TransferObject = note;
    Open("AllSignsScreen");
    Step(1s);
  }
};

TEST_P(AllFeaturesLooks, TheScreenInEachOfItsStates) {
  ShowNote({"5000", "2023", "1", SignType::InclineSign});
  Capture("tilt");
  // Its thread and its rainbow field lie side by side, but their marks stand apart.
  const std::vector<SignButton*> marks = Components::FindAll<SignButton>();
  // Asserted rather than expected, since the pairwise check below would pass without comparing
  // anything if no mark were found.
  ASSERT_EQ(marks.size(), 6);
  for (std::size_t a = 0; a < marks.size(); ++a) {
    for (std::size_t b = a + 1; b < marks.size(); ++b) {
      const QRectF one = marks[a]->GetNode()->mapRectToScene(marks[a]->GetNode()->boundingRect());
      const QRectF other = marks[b]->GetNode()->mapRectToScene(marks[b]->GetNode()->boundingRect());
      // Half the sum of the widths is the distance at which two round marks touch, less 1 for
      // rounding: marks 40 wide need centres at least 39 apart.
      EXPECT_GE(QLineF(one.center(), other.center()).length(), (one.width() + other.width()) / 2 - 1)
          << marks[a]->sign_id << " and " << marks[b]->sign_id;
    }
  }
  // Where the info button lies below the note, the note's lower edge lies above the button's upper edge.
  const QRectF info = ScreenRect("BanknoteInfo");
  const QRectF note = ScreenRect("Front");
  if (note.left() < info.right() && info.left() < note.right()) {
    // In these rectangles y grows upwards, so top() is the lower edge: a button from 100 to 180
    // allows a note that starts at 180 or higher.
    EXPECT_GE(note.top(), info.bottom());
  }
  EXPECT_FALSE(info.intersects(note)) << "the info button covers the note";
  // The screen opened with this type chosen, so the tap clears it and the features start taking
  // turns.
  Tap("InclineSign");
  Step(400ms);
  Capture("cycling");
  Tap("ModificationButton");
  Step(400ms);
  Capture("years");
  Tap("2010");
  Step(1500ms);
  Capture("2010");
  Tap("BanknoteInfo");
  Step(600ms);
  Tap("PlayNarration");
  Step(300ms);
  Capture("description");
  Tap("CloseDescription");
  Step(600ms);
  Tap("Menu");
  Step(600ms);
  Capture("menu");

  ShowNote({"100", "2018", "2", SignType::LumenSign});
  Capture("upright-back");
  Tap("ModificationButton");
  Step(400ms);
  Capture("six-years");
}

TEST_P(AllFeaturesLooks, TheTour) {
  ExpectProblem("push client's dependencies");
  Open("AppInfoScene");
  Tap("Instruction");
  for (int slide = 0; slide < AppHelpsController::SlidesCount; ++slide) {
    Step(1s);
    // Counts from 1 and pads to two digits, so slide 0 is saved as tour-01 and the pictures sort
    // in order.
    Capture(QString("tour-%1").arg(slide + 1, 2, 10, QChar('0')));
    if (slide == 3) {
      // Where the screen is too square for the card to lie beside the panel, it leaves the texts clear.
      const QRectF card = SceneRect("TourCard");
      EXPECT_FALSE(card.intersects(SceneRect("DescriptionTitle")));
      EXPECT_FALSE(card.intersects(SceneRect("DescriptionText")));
    }
    // On the last slide this tap ends the tour, which leads back to the scene it started from.
    Tap("NextSlide");
  }
  Step(3 * kFrame);
  EXPECT_EQ(SceneName(), "AppInfoScene");
}

// The three flags are Russian, night and cut-out, in that order. The suite's prefix is empty, and
// the printed Look names each test.
INSTANTIATE_TEST_SUITE_P(, AllFeaturesLooks,
                         testing::Values(Look{"small_en_day", {540, 960}, false, false, false},
                                         Look{"tall_ru_night", {1080, 2340}, true, true, true},
                                         Look{"tall_en_day", {1080, 2340}, false, false, false},
                                         Look{"narrow_en_night", {540, 1170}, false, true, false},
                                         Look{"narrow_ru_day", {540, 1170}, true, false, true},
                                         Look{"landscape_ru_night", {1170, 540}, true, true, true},
                                         Look{"phone_en_day", {2340, 1080}, false, false, false},
                                         Look{"wide_en_night", {1600, 1200}, false, true, true},
                                         Look{"wide_ru_day", {1600, 1200}, true, false, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora
