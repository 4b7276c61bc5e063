/*
 * Drives the guided tour through the running app: forwards with the button, forwards and backwards
 * with swipes and the back key, and through an interruption. The tour works on shared static
 * state, the current slide, the transfer object and the view-helps flag. The journeys that start
 * from the information screen therefore plant a user's note and a landscape setting first, and
 * check at the end that both are back.
 */
#include "catalogue/all_signs/all_signs_scene.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "support/journey.h"

namespace valmora {
namespace {

class GuidedTour : public Journey {
 protected:
  GuidedTour() { ExpectProblem("push client's dependencies"); }

  void StartFromInformation() {
    LaunchAt("AppInfoScene");
    DataTransferer::TransferObject = kUsersNote;
    SetPlayerPrefsAutoRotateMode(AutoRotateMode::Landscape);
    Open("AppInfoScene");
    Tap("Instruction");
    Step(3 * kFrame);
  }

  void ExpectTheUsersStateBack() {
    Step(3 * kFrame);
    EXPECT_EQ(SceneName(), "AppInfoScene");
    EXPECT_FALSE(AppHelpsController::IsViewHelps);
    // The planted note is of nominal 50, while the tour's own note at its last slide is a 2000, so
    // a leftover from the tour cannot pass for the user's note.
    EXPECT_EQ(DataTransferer::TransferObject, kUsersNote);
    EXPECT_EQ(AppSettings::AutoRotateMode(), AutoRotateMode::Landscape);
  }

  const BanknoteData kUsersNote{"50", "2004", "2", SignType::TouchSign};
};

TEST_F(GuidedTour, TheFirstRunWalksTwelveSlidesThatEachPointAtAControl) {
  Launch();
  Tap("Agree");
  for (int slide = 0; slide < AppHelpsController::SlidesCount; ++slide) {
    Step(1s);
    // The total is written out, so a changed SlidesCount fails here: with 13 slides the last round
    // would look for "Step 13 of 12".
    ASSERT_TRUE(ShowsText(QString("Step %1 of 12").arg(slide + 1))) << SceneName();
    EXPECT_FALSE(Get("AppHelps(Clone)").property("spot").toRectF().isEmpty()) << slide;
    // Compares two truths, so the description panel must be open on AllSignsScreen at the fourth
    // slide and at no other.
    EXPECT_EQ(IsShown("DescriptionPanel") && SceneName() == "AllSignsScreen", slide == 3);
    Screenshot(QString("tour-%1").arg(slide + 1, 2, 10, QChar('0')));
    Tap("NextSlide");
  }
  EXPECT_EQ(SceneName(), "FirstScene");
  EXPECT_FALSE(IsShown("Tour"));

  Tap("FrontNote");
  Step(1s);
  ASSERT_EQ(SceneName(), "AllSignsScreen");
  Tap("SignRoundButton(Clone)");
  EXPECT_EQ(SceneName(), "SignInfoScreen");
}

TEST_F(GuidedTour, SwipesAndTheBackKeyLeadForwardAndAllTheWayBack) {
  SetRussian(true);
  SetNight(true);
  StartFromInformation();
  // Starts at 1 because twelve slides have eleven gaps: the last swipe ends on slide 11.
  for (int slide = 1; slide < AppHelpsController::SlidesCount; ++slide) Drag({450, 20}, {100, 20});
  EXPECT_EQ(SceneName(), "DetectResultScene");
  EXPECT_EQ(DataTransferer::TransferObject.Nominal, "2000");
  Drag({100, 20}, {450, 20});
  Screenshot("tour-night");
  // The swipe back has led from slide 11 to 10. Ten presses then lead down to slide 0, and the
  // eleventh leaves the tour.
  for (int slide = 10; slide >= 0; --slide) {
    ASSERT_EQ(AppHelpsController::CurrentSlide, slide);
    PressBack();
  }
  ExpectTheUsersStateBack();
}

TEST_F(GuidedTour, ItSurvivesAnInterruptionAndCanBeClosed) {
  StartFromInformation();
  for (int slide = 0; slide < 4; ++slide) Tap("NextSlide");
  // Four taps have led to step 5. Opening FirstScene from outside moves the tour to step 2 instead
  // of ending it.
  Open("FirstScene");
  EXPECT_TRUE(ShowsText("Step 2 of 12"));
  Tap("CloseTour");
  ExpectTheUsersStateBack();
}

}  // namespace
}  // namespace valmora
