// The pre-check: makes sure that the first photo shows the note that can be checked, and else warns.
#pragma once

#include <QString>
#include <functional>

#include "foundation/model/banknote.h"
#include "signcheck/modification/modification_finders.h"

namespace valmora {

// The check screen binds the callbacks to its warning panel and its capture sequence.
class BnkModificationChecker {
 public:
  // True when the photo may be used for the check. A note that cannot be checked gives false, without a
  // warning.
  bool CheckBnkModification(const cv::Mat& photo, Nominal bnk_nominal);

  // For the warning's close button.
  void CloseModificationWarning() const;

  // With the text in the user's language, and the note whose sample picture goes with it.
  std::function<void(const QString& text, Nominal sample)> ShowWarning;
  // Hides the warning and goes back to the first photo.
  std::function<void()> HideWarningAndReset;

  SignCheckVq::Bnk1000ModifFinder Bnk1000ModifFinder;
  SignCheckVq::Bnk2000Finder Bnk2000Finder;
  SignCheckVq::Bnk5000ModifFinder Bnk5000ModifFinder;
};

}  // namespace valmora
