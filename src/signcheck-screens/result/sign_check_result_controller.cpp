/*
 * Presents the verdict that the check screen left in SignCheckResultTransferObject. Start passes
 * the stored values to ShowResultScreen, which sets the texts, gives the voice its verdict and
 * fills the note card. Repeating, closing and the back key all meet in HideResultScreen, which
 * marks the return before it loads the scene, so that the check opens without its help.
 */
#include "signcheck-screens/result/sign_check_result_controller.h"

#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/auto_detect_load_controller.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/settings/app_settings.h"
#include "foundation/texts/string_resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "signcheck-screens/transfer_objects.h"

namespace valmora {
namespace {

using SignCheckVq::SignCheckResult;

struct VerdictTexts {
  SignCheckResult verdict;
  StringResources headline;
  // Empty for a verdict that needs no explanation; this also decides which icon is shown.
  std::optional<StringResources> reasons;
};

constexpr VerdictTexts kVerdictTexts[] = {
    {SignCheckResult::Original, StringResources::SignsDefined, std::nullopt},
    {SignCheckResult::Imitation, StringResources::SignsNotDefined, StringResources::NegResultInfoText},
    {SignCheckResult::TryAgain, StringResources::TryAgain, StringResources::TryAgainResultInfoText},
};

// Rebuilds the note from the transferred strings, with a fallback for each: a nominal other than
// 5000 or 2000 gives 1000, a year other than 2010 gives 2017, and a side other than "1" gives the
// back.
Banknote CheckedNote() {
  const BanknoteData& chosen = DataTransferer::TransferObject;
  Banknote note{Nominal::Bnk1000,
                chosen.Modification == "2010" ? Modification::Year2010 : Modification::Year2017,
                chosen.Side == "1" ? Side::Front : Side::Back};
  if (chosen.Nominal == "5000") note.Nominal = Nominal::Bnk5000;
  if (chosen.Nominal == "2000") note.Nominal = Nominal::Bnk2000;
  return note;
}

}  // namespace

void SignCheckResultController::ShowResultScreen(SignCheckResult verdict, const QString& score) {
  ShowVerdict(verdict);
  // The voice picks its clip by this field, so it must be set before OnPlayAudioClick.
  voice_->SignCheckResult = verdict;
  // Cleared whatever the audio setting is, so a return to this screen is silent for one showing
  // only.
  const bool came_back = std::exchange(SignCheckResultTransferObject::IsBackActionForSignCheckResult, false);
  if (!came_back && AppSettings::AudioMode()) voice_->OnPlayAudioClick();
  PartialResultDebugText->SetText(score);
  const Banknote note = CheckedNote();
  card_->Show(BanknoteDbHelper::GetBanknoteData(note), note.Side);
}

void SignCheckResultController::HideResultScreen() {
  SignCheckTransferObject::IsBackActionForSignCheck = true;
  SceneManager::LoadScene("PreSignCheckScene");
}

void SignCheckResultController::OnAnotherBnkClick() { AutoDetectSceneOpen::OpenAutoDetectScene(); }

void SignCheckResultController::GoToSignsClick() { SceneManager::LoadScene("AllSignsScreen"); }

void SignCheckResultController::SetWhiteStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

void SignCheckResultController::Start() {
  AutoRotateInitier::InitAutoRotate();
  if (!AppSettings::NightMode()) SetWhiteStatusBar();
  ShowResultScreen(SignCheckResultTransferObject::SignCheckResult,
                   SignCheckResultTransferObject::SignCheckResultPartialString);
}

void SignCheckResultController::Update() {
  if (BackKeyDownOutsideTour()) HideResultScreen();
}

void SignCheckResultController::ShowVerdict(SignCheckResult verdict) {
  QString reasons;
  const auto* texts = std::ranges::find(kVerdictTexts, verdict, &VerdictTexts::verdict);
  // A verdict without a row, such as Null, leaves the headline and both icons as they were.
  if (texts != std::end(kVerdictTexts)) {
    ResultText->SetText(StringResourcesHelper::GetResource(texts->headline));
    // Exactly one icon is active: Original has no reasons and gets this one, while Imitation and
    // TryAgain get the info icon.
    ResultAttentionIcon->SetActive(!texts->reasons);
    ResultInfoIcon->SetActive(texts->reasons.has_value());
    if (texts->reasons) reasons = StringResourcesHelper::GetResource(*texts->reasons);
  }
  AppNotGarantTextContainer->SetActive(verdict != SignCheckResult::TryAgain);
  // Written even when there are no reasons, so that none remain from an earlier verdict.
  NegResultInfoPanelText->SetText(reasons);
  NegResultInfoPanelSize->SetText(reasons);
}

}  // namespace valmora
