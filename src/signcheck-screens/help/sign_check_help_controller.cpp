/*
 * Leads through four numbered steps, with CurrentHelp as the position and -1 for none. After step
 * 2 the overlay is hidden with the position already at 3, until the screen calls
 * ContinueShowHelpScreen for the tilted photo. Closing clears IsShowHelp, which tells the screen
 * that nothing is left to resume. ShowStep sets each node that depends on the step, so it can be
 * entered from any other step.
 */
#include "signcheck-screens/help/sign_check_help_controller.h"

#include "foundation/settings/app_settings.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/preferences.h"
#include "platform/base/text.h"
#include "signcheck-screens/transfer_objects.h"

namespace valmora {
namespace {

constexpr int kSteps = 4;

// One note's place for step 1. Top is negated when applied and bottom is not: 130 and -15 become
// an OffsetMax y of -130 and an OffsetMin y of -15.
struct Step1Place {
  Nominal nominal;
  Modification year;
  double top;
  double bottom;
  double x;
};

constexpr Step1Place kStep1Places[] = {
    {Nominal::Bnk5000, Modification::Year2010, 130, -15, -280},
    {Nominal::Bnk2000, Modification::Year2017, 180, -15, -200},
    {Nominal::Bnk1000, Modification::Year2010, 130, -15, -445},
};

}  // namespace

bool SignCheckHelpStep1Imposer::SetStep1RectTransformByBnk(Node& frame, Node& controls,
                                                           const std::optional<Banknote>& note) {
  for (const Step1Place& place : kStep1Places) {
    // An empty note matches no row, and testing it first keeps the dereference valid. The side is
    // not compared.
    if (note && note->Nominal == place.nominal && note->Modification == place.year) {
      SetStep1RectTransform(frame, controls, place.top, place.bottom, place.x);
      return true;
    }
  }
  return false;
}

void SignCheckHelpStep1Imposer::SetStep1RectTransform(Node& frame, Node& controls, double top, double bottom,
                                                      double x) {
  for (Node* node : {&frame, &controls}) {
    // Only the vertical offsets change here; the horizontal ones are written back as they were.
    node->SetOffsets({node->OffsetMin().x(), bottom}, {node->OffsetMax().x(), -top});
  }
  frame.SetAnchoredX(x);
  controls.SetAnchoredX(0);
}

bool SignCheckHelpController::IsNeedShowHelpScreen() {
  // Read and cleared in one step, ahead of the other conditions, so a repeated check skips the
  // help once and the flag cannot suppress a later one.
  if (std::exchange(SignCheckTransferObject::IsBackActionForSignCheck, false)) return false;
  // The key's presence counts, not its value: a stored 0 would hide the help too.
  return !Preferences::HasKey(SettingKeys::kSignCheckHelpsHide) && AppSettings::Helps();
}

void SignCheckHelpController::StartShowHelpScreen(const Banknote& note) {
  IsShowHelp = true;
  CurrentBanknote = note;
  ShowStep(1);
}

void SignCheckHelpController::CloseHelps() {
  IsShowHelp = false;
  CurrentHelp = -1;
  CurrentBanknote.reset();
  HideOverlay();
}

void SignCheckHelpController::OnNextClick() {
  if (CurrentHelp == 1 || CurrentHelp == 3) {
    ShowStep(CurrentHelp + 1);
  } else if (CurrentHelp == 2) {
    // IsShowHelp stays true, unlike in CloseHelps; without it the tilted frame would not bring up
    // step 3.
    CurrentHelp = 3;
    HideOverlay();
  } else {
    CloseHelps();
  }
}

void SignCheckHelpController::OnBackClick() {
  // Back moves only within a pair, from 2 to 1 or from 4 to 3. At step 3 it closes, because step 2
  // belongs to the time before the first photo.
  CurrentHelp == 2 || CurrentHelp == 4 ? ShowStep(CurrentHelp - 1) : CloseHelps();
}

void SignCheckHelpController::OnNotShowNextButtonClick() {
  Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1);
  CloseHelps();
}

void SignCheckHelpController::ShowStep(int step) {
  CurrentHelp = step;
  if (step == 1) {
    // For a note without a row in the table, the frame keeps its earlier place and the step is
    // shown all the same.
    SignCheckHelpStep1Imposer::SetStep1RectTransformByBnk(*AppHelpsStep1SquareBg, *AppHelpsStep1UI,
                                                          CurrentBanknote);
  }
  const bool explains_button = step == 2 || step == 4;
  AppHelpsContent->SetActive(true);
  AppHelpsTableBg->SetActive(true);
  AppHelpsStep1->SetActive(step == 1);
  AppHelpsStep3->SetActive(step == 3);
  AppHelpsStep24->SetActive(explains_button);
  PrevButton->SetActive(explains_button);
  AppHelpsStep2NextButton->SetActive(step == 2);
  AppHelpsStep4NextButtons->SetActive(step == 4);
  const std::string pattern = StringResourcesHelper::GetResource(StringResources::StepOf).toStdString();
  StepText->SetText(QString::fromStdString(Format(pattern, step, kSteps)));
}

void SignCheckHelpController::HideOverlay() {
  for (Node* node : {AppHelpsStep1, AppHelpsStep24, AppHelpsStep3, AppHelpsTableBg, AppHelpsContent}) {
    node->SetActive(false);
  }
}

}  // namespace valmora
