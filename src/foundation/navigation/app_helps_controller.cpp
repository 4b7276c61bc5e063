/*
 * Runs the guided tour as a slide counter that a table maps to screens. Starting it saves the
 * user's note, feature and rotation mode before demonstration values replace them, and stopping it
 * puts them back. Asking for the current scene also drives the state: it starts an idle tour and
 * stops one that has passed its last slide.
 */
#include "foundation/navigation/app_helps_controller.h"

#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"

namespace valmora::AppHelpsController {
namespace {

// Stored, so that it outlives a process that ends during the tour.
constexpr char kBorrowedRotationKey[] = "AutoRotateModeBeforeHelps";
constexpr std::int64_t kDemonstrationFeature = 529;

struct TourScreen {
  int last_slide;
  const char* scene;
};
// Ascending by last slide, because the lookups take the first match or count on from the row
// before: 0-1, 2-5, 6-7 and 8-11.
constexpr TourScreen kScreens[] = {
    {1, "FirstScene"}, {5, "AllSignsScreen"}, {7, "SignInfoScreen"}, {SlidesCount - 1, "DetectResultScene"}};

BanknoteData _beforeStartBnkData;
std::optional<std::int64_t> _beforeSignInfo;

}  // namespace

void StartHelp() {
  // A tour that is started again has already borrowed the user's state.
  if (!IsViewHelps) {
    _beforeStartBnkData = DataTransferer::TransferObject;
    _beforeSignInfo = DataTransferer::SignInfoObject;
    Preferences::SetInt(kBorrowedRotationKey, static_cast<int>(AppSettings::AutoRotateMode()));
  }
  Init5000DataTransfererValues();
  IsViewHelps = true;
  CurrentSlide = 0;
  SetPlayerPrefsAutoRotateMode(AutoRotateMode::Portrait);
}

void StopHelp() {
  DataTransferer::TransferObject = _beforeStartBnkData;
  DataTransferer::SignInfoObject = _beforeSignInfo;
  RestoreAfterInterruptedHelp();
  IsViewHelps = false;
  CurrentSlide = -1;
}

void RestoreAfterInterruptedHelp() {
  if (!Preferences::HasKey(kBorrowedRotationKey)) return;
  SetPlayerPrefsAutoRotateMode(static_cast<AutoRotateMode>(Preferences::GetInt(kBorrowedRotationKey)));
  // Without this, a later start-up would overwrite a mode that the user has chosen since.
  Preferences::DeleteKey(kBorrowedRotationKey);
}

void IncCurrentSlide() { ++CurrentSlide; }

void DecCurrentSlide() { CurrentSlide = std::max(CurrentSlide - 1, 0); }

QString GetCurrentSceneName() {
  if (CurrentSlide < 0) StartHelp();
  for (const TourScreen& screen : kScreens) {
    if (CurrentSlide <= screen.last_slide) return screen.scene;
  }
  // Slide 12 matches no row and ends the tour. The slide is -1 afterwards, so one more call would
  // start the tour again.
  StopHelp();
  return GetStartFromScene();
}

QString GetStartFromScene() { return IsStatFromAppInfo ? "AppInfoScene" : "FirstScene"; }

std::optional<SlideRange> SlidesOn(const QString& scene) {
  int first = 0;
  for (const TourScreen& screen : kScreens) {
    if (scene == screen.scene) return SlideRange{first, screen.last_slide};
    first = screen.last_slide + 1;
  }
  return std::nullopt;
}

void Init5000DataTransfererValues() {
  DataTransferer::TransferObject = {"5000", "2023", "1", SignType::Null};
  DataTransferer::SignInfoObject = kDemonstrationFeature;
}

// Changes only the note; the selected type and the chosen feature stay.
void Init2000DataTransfererValues() { DataTransferer::TransferObject.SetNote("2000", "2017", "1"); }

}  // namespace valmora::AppHelpsController
