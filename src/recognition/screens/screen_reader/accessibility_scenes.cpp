/*
 * Tells the Android host which note the camera sees. The detect scene locks portrait, creates one
 * image target for each note in NotesWithTargets and then reports itself ready. From there the
 * targets drive it: found and lost events go to the controller, which updates the label and passes
 * the news to AndroidNativeApi.
 */
#include "recognition/screens/screen_reader/accessibility_scenes.h"

#include "foundation/android/android_api.h"
#include "foundation/layout/auto_rotate.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"
#include "recognition/driver/image_targets.h"

namespace valmora {
namespace {

// Sets the orientation and also blocks auto-rotation, which could otherwise turn the screen away
// from portrait again.
void LockPortrait(const std::string& scene) {
  Screen::SetOrientation(ScreenOrientation::Portrait);
  AutoRotateInitier::BlockAutoRotate();
  Log::Info("Set portrait orientation on android from " + scene + " screen");
}

// Only the commemorative notes are named with their year.
QString YearText(Modification modification) {
  using enum Modification;
  // A note of 2014 is sent with its year, one of 2017 with an empty text.
  const bool is_named = modification == Year2014 || modification == Year2015 || modification == Year2018;
  return is_named ? QString::fromStdString(Convertors::GetModificationName(modification)) : "";
}

// An image target that is itself the answer.
class OnFindBanknoteAccessibility : public tracker::ImageTargetController {
 public:
  OnFindBanknoteAccessibility(std::shared_ptr<tracker::ARSession> session, const Banknote& note,
                              AccessibilityDetectSceneController& controller)
      : ImageTargetController(std::move(session), TargetNameOf(note)), note_(note), controller_(controller) {
    // The callbacks capture this, so the object must stay at one address. The controller keeps it
    // behind a unique_ptr, and growth of the vector does not move it.
    TargetFound = [this] { Find(); };
    TargetLost = [this] { Lost(); };
  }

 private:
  void Find() { controller_.OnBnkNominalFound(note_.Nominal, note_.Modification); }
  void Lost() { controller_.OnBnkLost(); }

  Banknote note_;
  // The controller owns this target through targets_, so the reference does not outlive what it
  // refers to.
  AccessibilityDetectSceneController& controller_;
};

}  // namespace

void AccessibilityLoader::OpenAccessibilityDetectScene() {
  SceneManager::LoadScene("AccessibilityDetectScene");
}

void AccessibilityLoader::Awake() { SceneManager::DontDestroyOnLoad(GetNode()); }

void AccessibilityBlackSceneController::OnInitAccessibilityDetectScene() {
  AndroidNativeApi::OnInitAccessibilityDetectScene();
}

void AccessibilityBlackSceneController::Start() {
  LockPortrait("black");
  OnInitAccessibilityDetectScene();
}

void AccessibilityDetectSceneController::OnInitAccessibilityDetectScene() {
  AndroidNativeApi::OnInitAccessibilityDetectScene();
}

void AccessibilityDetectSceneController::OnBnkNominalFound(Nominal nominal, Modification modification) {
  const QString value = QString::fromStdString(Convertors::GetNominalName(nominal));
  CurrentNominalLabel->SetText(value);
  // The host gets the value and the year as separate texts, while the label shows the value alone.
  AndroidNativeApi::OnFindBanknote(value, YearText(modification));
}

void AccessibilityDetectSceneController::OnBnkLost() {
  CurrentNominalLabel->SetText("-");
  AndroidNativeApi::OnLostBanknote();
}

void AccessibilityDetectSceneController::Start() {
  LockPortrait("detect");
  // The same dash that OnBnkLost writes, so the scene opens in its "no note" state.
  CurrentNominalLabel->SetText("-");
  for (const Banknote& note : NotesWithTargets()) {
    targets_.push_back(std::make_unique<OnFindBanknoteAccessibility>(view_->Session(), note, *this));
  }
  // Last, so that the host hears of the scene once its targets exist.
  OnInitAccessibilityDetectScene();
}

}  // namespace valmora
