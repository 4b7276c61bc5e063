/*
 * Implements the marks, tabs and year buttons, which pass clicks and animation cues to the screen
 * and keep little state of their own. The marks work out their own anchors from the note's shape
 * and the orientation. Two further components stand apart: one opens a fixed note, the other turns
 * the display after a swipe.
 */
#include "catalogue/all_signs/all_signs_widgets.h"

#include <QFont>

#include "catalogue/all_signs/all_signs_scene.h"
#include "foundation/components/ui_utils.h"
#include "foundation/layout/auto_rotate.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/texts/app_resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/review/send_review_controller.h"

namespace valmora {

void SignButton::OnSignButtonClick() {
  // Stored before the scene is loaded, as the choice travels through this shared object.
  DataTransferer::SignInfoObject = sign_id;
  SendReviewUtils::IncBanknoteSignViewCount();
  SceneManager::LoadScene("SignInfoScreen");
}

void SignButton::SetPivot(DisplayOrientation orientation) {
  const bool upright_note = Screen && Screen->Imposer && Screen->Imposer->IsVerticalBnk();
  QPointF anchor(PivotX, PivotY);
  // Follows the picture's quarter turn. A feature at (0.2, 0.7) on a wide note moves to (0.7, 0.8)
  // in portrait; on an upright note in landscape it moves to (0.3, 0.2).
  if (orientation == DisplayOrientation::Portrait && !upright_note) anchor = {PivotY, 1 - PivotX};
  if (orientation == DisplayOrientation::Landscape && upright_note) anchor = {1 - PivotY, PivotX};
  GetNode()->SetAnchors(anchor, anchor);
}

void SignButton::ShowKind(valmora::SignType type) {
  kind_ = static_cast<int>(type);
  color_ = AppResources::GetColorBySignType(type);
  emit kindChanged();
}

void SignButton::OnDynamicAnimationEnds() {
  // The screen may destroy this mark during the call, so nothing should use its members
  // afterwards.
  if (Screen) Screen->OnSignDynamicAnimationEnds();
}

void SignTypeButton::SetIsAvailable(bool available) {
  _isAvailable = available;
  if (!available) DeActivateSignType();
  // Must come last, because deactivating the tab paints the text in the default colour.
  TextEl->SetColor(available ? DefaultColor : NotAvailableColor);
}

void SignTypeButton::ShowState(bool bold, bool underlined, const QColor& line_color) {
  TextEl->SetFontWeight(bold ? QFont::Bold : QFont::Normal);
  TextEl->SetColor(DefaultColor);
  SelectedBorder->SetActive(underlined);
  SelectedBorder->SetColor(line_color);
}

void ModificationButton::OnModificationButtonClick() {
  if (AllSignsSceneScript) AllSignsSceneScript->UpdateModification(Modification);
}

void ModificationButton::SetIsActive(bool active) {
  TextEl->SetFontWeight(active ? QFont::Bold : QFont::Normal);
}

void Open5000ModBnk::Open5000Bnk() {
  if (!TextEl->Text().contains("5000")) return;
  GoToSignsSceneFromBanknotes link;
  link.Nominal = "5000";
  link.Modificaion = "2010";
  link.GoToSignsSceneOnClick();
}

void SwipeRotator::Start() { AutoRotateInitier::InitAutoRotate(); }

void SwipeRotator::Update() {
  const auto held = ToScreenOrientation(Device::Current().Orientation());
  const std::optional<Touch> touch = TouchManager::GetOneTouch();
  if (!held || !touch) return;
  if (touch->phase == TouchPhase::Began) _startPosition = touch->position;
  if (touch->phase == TouchPhase::Ended) _endPosition = touch->position;
  if (_startPosition.isNull() || _endPosition.isNull() || _startPosition == _endPosition) return;
  // Any upright way of holding the device gives plain Portrait, while the two landscape ways are
  // kept apart.
  Screen::SetOrientation(IsLandscape(*held) ? *held : ScreenOrientation::Portrait);
  _startPosition = _endPosition = {};
}

}  // namespace valmora
