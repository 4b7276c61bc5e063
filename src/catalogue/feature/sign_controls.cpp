/*
 * Ties the marks, the mode slider and the frame to the feature screen. A moved slider calls the
 * screen's OnActionClicked, and the same update then reads the mode back from the screen, so the
 * slider also follows changes that began elsewhere. The marks and the frame keep one or two flags
 * and derive their size or their next animation from them.
 */
#include "catalogue/feature/sign_controls.h"

#include "foundation/navigation/data_transferer.h"
#include "foundation/texts/app_resources.h"

namespace valmora {

void SignMarkController::SetIsSelected(bool selected) {
  if (std::exchange(_isSelected, selected) == selected) return;
  UpdateBtnSize();
  emit isSelectedChanged();
}

void SignMarkController::UpdateBtnSize() {
  RoundRawImage->SetSizeDelta(_isSelected ? QPointF(120, 120) : QPointF(80, 80));
}

void SignInfoModeSwitcher::ToggleSliderValue() {
  // Swaps the two ends, 0 to 1 and 1 to 0. A value in between, such as 0.3, gives 0.7 and is cut
  // to 0.
  _slider->SetValue(std::trunc(std::abs(_slider->Value() - 1)));
}

void SignInfoModeSwitcher::Start() {
  _slider = qobject_cast<Slider*>(GetNode());
  _currentSliderValue = static_cast<int>(_slider->Value());
  _signInfoScrit = ActionsCanvas->GetComponent<SignInfoScreen>();
  ColorActive = AppResources::GetColorBySignType(DataTransferer::TransferObject.SelectedSignType);
  Handle->SetColor(ColorActive);
  UpdateLabelColors();
}

void SignInfoModeSwitcher::Update() {
  if (const int value = static_cast<int>(_slider->Value()); value != _currentSliderValue) {
    // Stored before the call, so that the next update does not take the same move for a second
    // click.
    _currentSliderValue = value;
    UpdateLabelColors();
    _signInfoScrit->OnActionClicked();
  }
  // The back key, the top bar and a refused start change the mode too; a refused start leaves it unchanged.
  if (const int mode = _signInfoScrit->IsActionActivated() ? 1 : 0; mode != _currentSliderValue) {
    // Storing the mode first keeps the slider's new value from looking like a move by the user,
    // which would switch the mode again.
    _currentSliderValue = mode;
    _slider->SetValue(static_cast<float>(mode));
    UpdateLabelColors();
  }
}

void SignInfoModeSwitcher::UpdateLabelColors() {
  Text1->SetColor(_currentSliderValue == 0 ? ColorActive : ColorInactive);
  Text2->SetColor(_currentSliderValue == 0 ? ColorInactive : ColorActive);
}

void SignSelectionMovement::HideShowRight() {
  isHidden = !isHidden;
  PlayState(GetNode(), isHidden ? "Sign Selection Hide" : "Sign Selection Show");
}

void SignSelectionMovement::Resize() {
  isResized = !isResized;
  PlayState(GetNode(), isResized ? "Sign Selection To Full" : "Sign Selection To Small");
}

}  // namespace valmora
