/*
 * Turns the state of a check into what the screen shows, with the selector's value as the index
 * for both the notes and their frames. Showing the tilted frame also resumes a help that is
 * waiting. A finished analysis either fills the debug panel in place or is stored in static
 * transfer objects, which has to happen before the verdict scene is loaded.
 */
#include "signcheck-screens/capture/sign_checker_ui.h"

#include "foundation/files/texture_manager.h"
#include "foundation/layout/status_bar.h"
#include "foundation/texts/string_resources.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/scene_manager.h"
#include "signcheck-screens/transfer_objects.h"

namespace valmora {
namespace {

QColor ToQt(SignCheckVq::VerdictColor colour) {
  if (colour == SignCheckVq::VerdictColor::Yellow) return Qt::yellow;
  return colour == SignCheckVq::VerdictColor::Green ? Qt::green : Qt::red;
}

}  // namespace

const CheckableNote* SignCheckerUI::SelectedNote() const {
  const int value = BnkDropdown->Value();
  // With three notes, for example, values 0 to 2 give a note, while -1 and 3 give null instead of
  // a read past the array.
  return value >= 0 && value < std::ssize(kCheckableNotes) ? &kCheckableNotes[value] : nullptr;
}

void SignCheckerUI::ShowFrame(Frame frame) {
  // The rows must keep the order of the selector's entries, since a row's index is compared with
  // the selector's value: at value 1 only the 2000 pair can be active.
  const std::pair<Node*, Node*> frames[] = {{Bnk5000Front10BorderZoom, Bnk5000Front10BorderAngle},
                                            {Bnk2000FrontBorderZoom, Bnk2000FrontBorderAngle},
                                            {Bnk1000FrontBorderZoom, Bnk1000FrontBorderAngle}};
  for (int note = 0; note < std::ssize(frames); ++note) {
    const bool selected = note == BnkDropdown->Value();
    frames[note].first->SetActive(selected && frame == Frame::Straight);
    frames[note].second->SetActive(selected && frame == Frame::Tilted);
  }
  // IsShowHelp is still true after step 2 has hidden the overlay, but false once the help was
  // closed, so a dismissed help does not come back.
  if (frame == Frame::Tilted && help_->IsShowHelp) help_->ContinueShowHelpScreen();
}

void SignCheckerUI::ShowWaitRing(bool shown) {
  WaitIndicator->SetActive(shown);
  if (shown) PlayState(WaitIndicator, "WaitRingStartAnimation");
}

void SignCheckerUI::ShowUnavailable() {
  // SignChecker can start before this component does. Start reads the flag and keeps the help
  // closed, which would otherwise open over the notice.
  unavailable_ = true;
  help_->CloseHelps();
  ShowFrame(Frame::None);
  // The texts for a refused permission begin with the words "Feature is not available"; what they then ask
  // for would not help here.
  UnavailableText->SetText(
      StringResourcesHelper::GetResource(StringResources::NotAccesToFiles).section('\n', 0, 0));
  UnavailableDialog->SetActive(true);
}

void SignCheckerUI::UpdateResultPanel(const SignCheckVq::FindResult& result) {
  if (IsDebug()) return ShowDebugResult(result);
  // The verdict screen builds its note card from this object and reads "1" as the front.
  DataTransferer::TransferObject.Side = "1";
  SignCheckResultTransferObject::SignCheckResult = result.SignCheckResultEnum();
  SignCheckResultTransferObject::SignCheckResultPartialString =
      QString::fromStdString(result.SignCheckResultPartialString());
  SceneManager::LoadScene("SignCheckResultScene");
}

void SignCheckerUI::ResetDebugTexts() {
  DebugText->SetText("debug");
  ResultText->SetText("result");
  HideSparkImages();
}

void SignCheckerUI::ClearDebugPhotos() {
  for (RawImage* photo : {Pos1Image, Pos2Image}) photo->SetTexture(TextureManager::GetTexture({}));
}

void SignCheckerUI::OnBackClick() {
  // While the overlay is visible, back belongs to the help, which goes one step back or closes.
  // Otherwise it leaves the screen.
  help_->IsActive() ? help_->OnBackClick() : SceneManager::LoadScene("DetectResultScene");
}

void SignCheckerUI::SetGrayStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::White);
}

void SignCheckerUI::SetWhiteStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

void SignCheckerUI::Start() {
  SetGrayStatusBar();
  HideSparkImages();
  OnDebugToggleChanged();
  // IsNeedShowHelpScreen clears the repeat flag as it answers, and is not asked at all when the
  // check is unavailable.
  if (!unavailable_ && SignCheckHelpController::IsNeedShowHelpScreen() && SelectedNote()) {
    help_->StartShowHelpScreen(SelectedNote()->front);
  } else {
    help_->CloseHelps();
  }
}

void SignCheckerUI::ShowDebugResult(const SignCheckVq::FindResult& result) {
  DebugText->SetText(QString::fromStdString(result.DebugStr()));
  ResultText->SetText(QString::fromStdString("result = " + result.SignCheckResultStr()));
  // This path stays on the screen, so the ring has to be stopped here; the other one leaves it
  // behind with the scene.
  ShowWaitRing(false);
  ResultPanel->SetActive(true);
  const char* verdict = result.SignCheckResultInt() == 1 ? ". Оригинал" : ". Имитация";
  ResultPanelText->SetText(QString::fromStdString(result.SignCheckResultPartialString() + verdict));
  ResultPanelText->SetColor(ToQt(result.SignCheckResultColor()));
  rows_->UpdateSignCheckResultRows(result);
}

void SignCheckerUI::HideSparkImages() {
  SparkPos1Image->SetActive(false);
  SparkPos2Image->SetActive(false);
}

}  // namespace valmora
