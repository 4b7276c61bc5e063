/*
 * Runs the finder that belongs to the nominal and accepts a single modification for each: 2010 for
 * the 1000 and 5000 notes, 2017 for the 2000 note. Any other answer, Unknown included, leads to
 * the same warning.
 */
#include "signcheck/modification/bnk_modification_checker.h"

#include "foundation/texts/string_resources.h"
#include "platform/base/text.h"

namespace valmora {

bool BnkModificationChecker::CheckBnkModification(const cv::Mat& photo, Nominal bnk_nominal) {
  using SignCheckVq::BnkModification;
  const auto warn = [&](StringResources key, const auto&... arguments) {
    if (ShowWarning) {
      const std::string pattern = StringResourcesHelper::GetResource(key).toStdString();
      ShowWarning(QString::fromStdString(Format(pattern, arguments...)), bnk_nominal);
    }
    // Always false, so that after || it both warns and supplies the verdict; a match
    // short-circuits and never gets here.
    return false;
  };

  switch (bnk_nominal) {
    case Nominal::Bnk1000:
      return Bnk1000ModifFinder.FindModification(photo) == BnkModification::Year2010 ||
             warn(StringResources::BnkModificationWarningText, 1000, 2010);
    case Nominal::Bnk2000:
      return Bnk2000Finder.FindModification(photo) == BnkModification::Year2017 ||
             warn(StringResources::BnkWarningText, 2000);
    case Nominal::Bnk5000:
      return Bnk5000ModifFinder.FindModification(photo) == BnkModification::Year2010 ||
             warn(StringResources::BnkModificationWarningText, 5000, 2010);
    default:
      return false;
  }
}

void BnkModificationChecker::CloseModificationWarning() const {
  // Calling an empty std::function throws, so an unbound callback is skipped.
  if (HideWarningAndReset) HideWarningAndReset();
}

}  // namespace valmora
