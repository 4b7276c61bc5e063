// The cascade-only recognition path: decides the year of a tracked note without the neural detector.
#pragma once

#include <memory>
#include <optional>

#include "recognition/hog_rules/rule_set.h"

namespace valmora {

// Keeps nothing between calls, so each one reads the files of the steps that it reaches.
class BnkDetect {
 public:
  // The image is RGB, with the note upright. Throws when the file of a single-hit cascade does not load.
  BanknoteDetectResult FindBanknoteModification(const cv::Mat& image,
                                                const std::optional<LibARTarget>& target) const;
  BanknoteDetectResult FindBanknoteModification(const cv::Mat& image, const Banknote& banknote) const;

  static bool IsSkipDetectForBanknote(const Banknote& banknote);

  // A new rule set; null for an unknown value or side.
  static std::unique_ptr<BanknoteDetectorDefault> RuleSetFor(const Banknote& banknote);
};

}  // namespace valmora
