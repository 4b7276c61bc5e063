/*
 * Picks the rule set for a note by its value and side. The pointer leads to a member of the
 * registry, so it is valid only as long as the registry lives, and the caller must not delete it.
 */
#include "recognition/rules/banknote_detectors.h"

namespace valmora {

IBanknoteDetectorYolo* BanknoteDetectors::For(const Banknote& note) {
  const auto by_side = [&note](IBanknoteDetectorYolo& front, IBanknoteDetectorYolo& back) {
    if (note.Side == Side::Front) return &front;
    // A side that is neither front nor back gives null even for a known value.
    return note.Side == Side::Back ? &back : nullptr;
  };
  switch (note.Nominal) {
    case Nominal::Bnk5000:
      // The year matters for this value alone. Any other year, Unknown included, goes to the older
      // pair.
      if (note.Modification == Modification::Year2023)
        return by_side(Front5000_23Detector, Back5000_23Detector);
      return by_side(Front5000Detector, Back5000Detector);
    case Nominal::Bnk2000:
      return by_side(Front2000Detector, Back2000Detector);
    case Nominal::Bnk1000:
      return by_side(Front1000Detector, Back1000Detector);
    case Nominal::Bnk500:
      return by_side(Front500Detector, Back500Detector);
    case Nominal::Bnk200:
      return by_side(Front200Detector, Back200Detector);
    case Nominal::Bnk100:
      return by_side(Front100Detector, Back100Detector);
    case Nominal::Bnk50:
      return by_side(Front50Detector, Back50Detector);
    case Nominal::Bnk10:
      return by_side(Front10Detector, Back10Detector);
    case Nominal::Bnk5:
      return by_side(Front5Detector, Back5Detector);
    default:
      return nullptr;
  }
}

}  // namespace valmora
