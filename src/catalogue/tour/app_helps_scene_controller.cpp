/*
 * Shows one slide of the guided tour over the active scene and moves the tour on from there. The
 * position is kept in AppHelpsController, because a change of scene brings a new overlay; slide_
 * is only this overlay's copy. A step first moves the shared position, then ShowCurrentSlide
 * either redraws in place or loads the slide's own scene. There CoverActiveScene adds a fresh
 * overlay, whose Start picks the position up again. Meanwhile LateUpdate keeps track of where the
 * explained control lies.
 */
#include "catalogue/tour/app_helps_scene_controller.h"

#include <algorithm>

#include "catalogue/all_signs/all_signs_scene.h"
#include "catalogue/feature/sign_info_screen.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_manager.h"
#include "recognition/screens/result/detect_result_scene_controller.h"

namespace valmora {
namespace {

namespace Tour = AppHelpsController;

struct HelpSlide {
  StringResources text;
  const char* control;  // The name of the node that it points at.
};

// A row's index is its slide number, counted from 0, so moving a row means changing the constants
// below too. The control names are looked up at run time and must match the nodes in the scenes.
constexpr HelpSlide kHelpSlides[Tour::SlidesCount] = {
    {StringResources::AppHelp1, "FrontNote"},
    {StringResources::AppHelp2, "Camera"},
    {StringResources::AppHelp3, "ModificationButton"},
    {StringResources::AppHelp4, "DescriptionPanel"},
    {StringResources::AppHelp5, "SignTypes"},
    {StringResources::AppHelp6, "SignRoundButton(Clone)"},
    {StringResources::AppHelp7, "PlaySign"},
    {StringResources::AppHelp8, "ModeSwitch"},
    {StringResources::AppHelp9, "ResultTopPanel"},
    {StringResources::AppHelp10, "Features"},
    {StringResources::AppHelp11, "Check"},
    {StringResources::AppHelp12, "AnotherBanknote"},
};

constexpr int kYearSlide = 2;
constexpr int kDescriptionSlide = 3;
constexpr int kMarksSlide = 5;
constexpr int kFirstResultSlide = 8;

}  // namespace

void AppHelpsSceneController::CoverActiveScene() {
  if (Tour::IsViewHelps && Tour::SlidesOn(SceneManager::ActiveSceneName())) {
    SceneManager::Instantiate("AppHelps", SceneManager::ActiveScene());
  }
}

void AppHelpsSceneController::OnNextClick() {
  if (!Tour::IsViewHelps) return;
  Tour::IncCurrentSlide();
  ShowCurrentSlide();
}

void AppHelpsSceneController::OnPrevClick() {
  if (!Tour::IsViewHelps) return;
  Tour::DecCurrentSlide();
  ShowCurrentSlide();
}

void AppHelpsSceneController::OnCloseClick() {
  // Read before the tour is stopped, so that the answer does not depend on what StopHelp resets.
  const QString start = Tour::GetStartFromScene();
  Tour::StopHelp();
  SceneManager::LoadScene(start);
}

void AppHelpsSceneController::Start() {
  CurrentSceneName = SceneManager::ActiveSceneName();
  AppHelpContainer->SetActive(Tour::IsViewHelps);
  // Without a tour the overlay stays hidden and never subscribes to swipes.
  if (!Tour::IsViewHelps) return;
  ActivateCurrentSlide();
  Gestures::OnSwipeLeft.Subscribe(this, [this](const SwipeInfo&) { OnLeftSwipe(); });
  Gestures::OnSwipeRight.Subscribe(this, [this](const SwipeInfo&) { OnRightSwipe(); });
}

void AppHelpsSceneController::Update() {
  // On the first slide there is nothing to go back to, so the back key closes the tour.
  if (Tour::IsViewHelps && Input::BackKeyDown()) Tour::CurrentSlide == 0 ? OnCloseClick() : OnPrevClick();
}

void AppHelpsSceneController::LateUpdate() {
  // Looked up again every frame, so the spot follows a control that scrolls, moves or appears
  // late. While there is no such node the spot is an empty rectangle.
  const Node* control = SceneManager::FindNode(kHelpSlides[slide_].control);
  const QRectF spot = control ? control->mapRectToItem(GetNode(), control->boundingRect()) : QRectF();
  // exchange stores the new spot and returns the old one, so the signal goes out only on a change.
  if (std::exchange(spot_, spot) != spot) emit spotChanged();
}

void AppHelpsSceneController::OnRightSwipe() {
  // Unlike the back key, a swipe on the first slide does nothing, so a stray one cannot close the
  // tour.
  if (Tour::CurrentSlide > 0) OnPrevClick();
}

void AppHelpsSceneController::ShowCurrentSlide() {
  const QString scene = Tour::GetCurrentSceneName();
  if (Tour::IsViewHelps && scene == CurrentSceneName) return ActivateCurrentSlide();
  // Asked again because the step may have ended the tour. In that case no data is prepared and the
  // scene is loaded even if it is the current one.
  if (Tour::IsViewHelps) {
    // The sample data has to be in place before the load, so that the new scene finds it when it
    // starts.
    scene == "DetectResultScene" ? Tour::Init2000DataTransfererValues()
                                 : Tour::Init5000DataTransfererValues();
  }
  SceneManager::LoadScene(scene);
}

// A slide of another screen, as after a news item has interrupted the tour, becomes this screen's nearest.
void AppHelpsSceneController::ActivateCurrentSlide() {
  // value() throws for a scene outside the tour; CoverActiveScene adds the overlay only where a
  // range exists.
  const Tour::SlideRange own = Tour::SlidesOn(CurrentSceneName).value();
  // The result is written back to the tour too, so that the next step counts from the slide shown.
  // With a range of 6 to 7, a position of 9 becomes 7.
  slide_ = Tour::CurrentSlide = std::clamp(Tour::CurrentSlide, own.SlideStartNum, own.last);
  slide_text_->SetText(StringResourcesHelper::GetResource(kHelpSlides[slide_].text));
  PrevButton->SetActive(slide_ > 0);
  const std::string step_of = StringResourcesHelper::GetResource(StringResources::StepOf).toStdString();
  // Slides count from 0 but are shown from 1, so slide 2 reads as step 3.
  StepTextEl->SetText(QString::fromStdString(Format(step_of, slide_ + 1, Tour::SlidesCount)));

  PrepareAllSignsScreen();
  // Find gives null on the tour's other screens, so each of these steps applies only where its
  // screen is present.
  if (auto* feature = Components::Find<SignInfoScreen>()) feature->PauseSignButtonOnClick();
  auto* result = Components::Find<DetectResultSceneController>();
  if (result && slide_ == kFirstResultSlide) result->OnStopAudioClick();
}

void AppHelpsSceneController::PrepareAllSignsScreen() {
  auto* screen = Components::Find<AllSignsScene>();
  if (!screen) return;
  // A description left open would cover what the slide points at.
  if (screen->Description->IsShow) screen->Description->Hide();
  // The overlay's own header keeps clear of the year button that it points at.
  mover_->AddStatusBarValue = slide_ == kYearSlide ? 270 : 0;
  // Follows the change of AddStatusBarValue, so that the header is laid out with the new value.
  mover_->InitStatusBar();
  screen->PanelDescription->SetActive(slide_ == kDescriptionSlide);
  if (slide_ == kDescriptionSlide) screen->OnBanknoteInfoCall();
  if (slide_ == kMarksSlide) {
    // The type is stored in the shared object first, as the update that follows takes no argument.
    DataTransferer::TransferObject.SelectedSignType = SignType::LumenSign;
    screen->UpdateCurrentSignType();
  }
}

}  // namespace valmora
