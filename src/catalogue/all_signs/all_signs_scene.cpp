/*
 * Fills the screen from the note held in DataTransferer and rebuilds parts of it as the user picks
 * a side, a year or a feature type. Each choice is written to that shared object first, and the
 * marks and tabs are then derived from it. CreateSignsButtons copies the features of the shown
 * side into _signs, which the tabs and the default type read, so after a change of note or side it
 * must run before UpdateSignTypesButtons. A change of year is spread over two animation steps,
 * whose cues come back through the relay component.
 */
#include "catalogue/all_signs/all_signs_scene.h"

#include <algorithm>

#include "foundation/components/initialisers.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/settings/app_settings.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// A reference to the shared object, so writing through it changes the choice itself and not a
// copy.
BanknoteData& Chosen() { return DataTransferer::TransferObject; }

}  // namespace

void AllSignsScene::LoadData() {
  const BanknoteData& note = Chosen();
  if (note.Nominal.isEmpty()) return;
  ModificationName->SetText(note.Modification);
  _banknoteData = BanknoteDbHelper::GetBanknoteData(note.Nominal, note.Modification, note.Side);
  const BanknoteInfo info = BanknoteDbHelper::GetBanknoteInfo(note.Nominal, note.Modification);
  Description->InitDescription(info.modification_fullname.value_or(StringResource()),
                               info.modification_description.value_or(StringResource()));
  TitleText->SetText(note.Nominal + " " + StringResourcesHelper::GetResource(StringResources::Rubles));

  ShowMaskedPicture(*FrontImage, _banknoteData.pic_a, _banknoteData.pic_a_transparentmask);
  ShowMaskedPicture(*BottomImage, _banknoteData.pic_r, _banknoteData.pic_r_transparentmask);
  // The imposer divides one side by the other, so a missing size must not reach it. It then keeps
  // the size it had. The size also has to be set before the marks are made, because their anchors
  // depend on the note's shape.
  if (_banknoteData.bnkSize.x() > 0 && _banknoteData.bnkSize.y() > 0) {
    Imposer->BnkSize = _banknoteData.bnkSize;
  } else {
    Log::Warning(
        ("The reference database has no note " + note.Nominal + " of " + note.Modification).toStdString());
  }
  BanknoteCanvas->SetActive(true);
  Imposer->InitBnkSizes();
  CreateModificationButtons();
  CreateSignsButtons();
  UpdateSignTypesButtons();
}

// The default is looked up in _signs, in the order of the list below: a side with LoupeSign and
// TouchSign features gives LoupeSign. Null means that no type filters the marks.
SignType AllSignsScene::CurrentSignType() const {
  using enum SignType;
  if (Chosen().SelectedSignType != Null || _isCurrentSignTypeModified || AppSettings::Helps()) {
    return Chosen().SelectedSignType;
  }
  for (const SignType type : {LumenSign, LoupeSign, InclineSign, TouchSign}) {
    if (HasSignsOf(type)) return type;
  }
  return Null;
}

void AllSignsScene::OnSignTypeButtonClick(SignTypeButton* tab) {
  if (tab && tab->IsAvailable()) OnSignTypeClick(tab->Type());
}

void AllSignsScene::OnSignTypeClick(SignType type) {
  // Compared with the type in effect, not the stored one, so a click on a tab that was lit by
  // default clears it. This must come before the flag is set: with the flag, CurrentSignType
  // returns the stored Null and the click would select the tab instead.
  Chosen().SelectedSignType = type == CurrentSignType() ? SignType::Null : type;
  _isCurrentSignTypeModified = true;
  UpdateCurrentSignType();
}

// The cycled feature is dropped first, so that its tab does not stay underlined. The tabs can go
// before the marks here because the side, and so _signs, is unchanged.
void AllSignsScene::UpdateCurrentSignType() {
  _dynamicSign.reset();
  UpdateSignTypesButtons();
  CreateSignsButtons();
}

void AllSignsScene::OpenModificationsList() {
  CloseModificationsListBtn->SetActive(true);
  ModificationsPanelAnimator->Play("OpenModificationsPanel");
}

void AllSignsScene::CloseModificationsList() {
  CloseModificationsListBtn->SetActive(false);
  ModificationsPanelAnimator->Play("CloseModificationsPanel");
}

void AllSignsScene::UpdateModification(const QString& year) {
  // Choosing the year already shown just closes the list. Otherwise the new year is stored at
  // once, but its data is loaded by ChangeModification, at the cue that ends the first step.
  if (std::exchange(Chosen().Modification, year) != year) {
    NoteAnimator().SetLayerWeight(1, 1);
    NoteAnimator().Play("ChangeModificationStep1");
  }
  CloseModificationsList();
}

void AllSignsScene::ChangeModification() {
  // First, so that the note comes back even when its data cannot be read.
  NoteAnimator().Play("ChangeModificationStep2");
  // Drops the old year's features, so they do not linger if loading fails.
  _signs.clear();
  LoadData();
}

void AllSignsScene::OnRotateButtonClick(Node* objectToAnim, bool isReverce) {
  const bool to_front = Chosen().Side == "2";
  // True when the picture lies unturned on the canvas. A wide note in landscape, seen from the
  // front, plays "RotateToRHorisontal"; the same note in portrait plays "RotateToRVertical".
  const bool about_the_upright_axis = Imposer->IsVerticalBnk() != Imposer->IsHorisontal();
  PlayState(objectToAnim, QString("RotateTo") + (to_front ? "A" : "R") +
                              (about_the_upright_axis ? "Horisontal" : "Vertical") +
                              (isReverce ? "Reverce" : ""));
  // Switched after the state name is built, which needs the old side, and before the marks are
  // made, which need the new one.
  Chosen().Side = to_front ? "1" : "2";
  CreateSignsButtons();
  UpdateSignTypesButtons();
}

void AllSignsScene::OnMenuShowClick() {
  AllSignsSceneAnimator->Play("AllSignsSceneShowMenu");
  _isMenuOpened = true;
}

void AllSignsScene::OnMenuHideClick() {
  AllSignsSceneAnimator->Play("AllSignsSceneHideMenu");
  _isMenuOpened = false;
}

void AllSignsScene::OnBackCall() { SceneManager::LoadScene("FirstScene"); }

void AllSignsScene::Start() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
  if (!TitleText || Chosen().Nominal.isEmpty()) return;
  // Loading also shows the back, the way that the note's shape and the orientation need it.
  NoteAnimator().Play("OnA");
  LoadData();
  // During the guided tour the note does not answer swipes, pinches or pans.
  if (!AppHelpsController::IsViewHelps) ListenToGestures();
}

void AllSignsScene::Update() {
  if (BackKeyDownOutsideTour()) OnBackCall();
}

bool AllSignsScene::HasSignsOf(SignType type) const {
  return std::ranges::count(_signs, type, &Sign::SignType) > 0;
}

void AllSignsScene::CreateModificationButtons() {
  Node* row = ModificationsList->Find("Modifications");
  SceneManager::DestroyChildren(row);
  // Sorted as a copy, from the earliest year to the latest; the record keeps its own order.
  std::vector<std::int64_t> years = _banknoteData.Modifications;
  std::ranges::sort(years);
  for (const std::int64_t year : years) {
    auto& button = *SceneManager::Instantiate("Prefabs/AllSignsScreen/BnkModificationButton", row)
                        ->GetComponent<ModificationButton>();
    button.AllSignsSceneScript = this;
    button.Modification = QString::number(year);
    button.InitText();
    button.SetIsActive(button.Modification == Chosen().Modification);
  }
}

// With a type in effect, each matching feature gets a mark. Without one, the work passes to the
// cycle, which shows at most one mark at a time.
void AllSignsScene::CreateSignsButtons() {
  SceneManager::DestroyChildren(SignButtonsObject);
  _signs = Chosen().Side == "1" ? _banknoteData.SignsFront : _banknoteData.SignsBottom;
  const SignType type = CurrentSignType();
  if (type == SignType::Null) return CreateDynamicSignButton();
  _dynamicSign.reset();
  for (const Sign& sign : _signs) {
    if (sign.SignType == type) CreateSignsButton(sign).PlayViewAnimation();
  }
}

SignButton& AllSignsScene::CreateSignsButton(const Sign& sign) {
  auto& button = *SceneManager::Instantiate("Prefabs/AllSignsScreen/SignRoundButton", SignButtonsObject)
                      ->GetComponent<SignButton>();
  button.Screen = this;
  // Null while cycling, since this is the filter and not the feature's own type. The icon and
  // colour come from the feature through ShowKind.
  button.SignType = CurrentSignType();
  button.sign_id = sign.Id;
  // The record's axes are swapped against the picture's: its Y runs along the width. Screen must
  // already be set when SetPivot runs, which asks the imposer for the note's shape.
  button.PivotX = sign.Y;
  button.PivotY = sign.X;
  button.SetPivot(Imposer->CurrentOrientation);
  button.ShowKind(sign.SignType);
  return button;
}

// The cycle drives itself: when a mark's animation ends, the mark calls back here and the next
// feature takes its place. With hints off, or no features, the marks are cleared and nothing
// follows.
void AllSignsScene::CreateDynamicSignButton() {
  SceneManager::DestroyChildren(SignButtonsObject);
  _dynamicSign.reset();
  if (!AppSettings::Helps() || _signs.empty()) return;
  // Starts from -1, so three features give 0, 1, 2, 0. The index survives a flip, and one too high
  // for the new side wraps to 0.
  if (++currentDynamicSignButtonIndex >= std::ssize(_signs)) currentDynamicSignButtonIndex = 0;
  _dynamicSign = _signs[currentDynamicSignButtonIndex];
  CreateSignsButton(*_dynamicSign).PlayDynamicAnimation();
  UpdateSignTypesButtons();
}

void AllSignsScene::UpdateSignTypesButtons() {
  for (const char* name : {"TouchSign", "InclineSign", "LoupeSign", "LumenSign"}) {
    auto& tab = *SignTypes->Find(name)->GetComponent<SignTypeButton>();
    tab.SetIsAvailable(HasSignsOf(tab.Type()));
    // SetIsAvailable has already dimmed this tab; a change of state would paint it in the default
    // colour again.
    if (!tab.IsAvailable()) continue;
    if (tab.Type() == CurrentSignType()) {
      tab.ActivateSignType();
    } else if (_dynamicSign && _dynamicSign->SignType == tab.Type()) {
      tab.ActivateSignTypeInDynamic();
    } else {
      tab.DeActivateSignType();
    }
  }
}

}  // namespace valmora
