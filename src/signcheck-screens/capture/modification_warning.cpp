/*
 * Connects the modification checker to the warning panel: the checker asks for the warning through
 * one callback and for its removal through the other, which also tells listeners by OnClosed.
 */
#include "signcheck-screens/capture/modification_warning.h"

#include "foundation/files/texture_manager.h"

namespace valmora {

void ModificationWarning::Start() {
  BnkNotFoundWarningElements->SetActive(false);
  // Both callbacks hold `this`; Checker is a member, so it does not outlive the object they point
  // to.
  Checker.ShowWarning = std::bind_front(&ModificationWarning::Show, this);
  Checker.HideWarningAndReset = [this] {
    BnkNotFoundWarningElements->SetActive(false);
    OnClosed.Raise();
  };
}

void ModificationWarning::Show(const QString& text, Nominal sample) {
  // A nominal other than 5000 or 2000 gets the 1000 sample.
  const QString& photo = sample == Nominal::Bnk5000   ? Bnk5000Photo
                         : sample == Nominal::Bnk2000 ? Bnk2000Photo
                                                      : Bnk1000Photo;
  WarningText->SetText(text);
  BnkImage->SetTexture(TextureManager::GetTexture(photo));
  BnkNotFoundWarningElements->SetActive(true);
}

}  // namespace valmora
