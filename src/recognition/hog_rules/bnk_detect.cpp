#include "recognition/hog_rules/bnk_detect.h"

#include "platform/base/log.h"
#include "recognition/hog_rules/back_rule_sets.h"
#include "recognition/hog_rules/front_rule_sets.h"

namespace valmora {
namespace {

template <typename Front, typename Back>
std::unique_ptr<BanknoteDetectorDefault> OfSide(Side side) {
  if (side == Side::Front) return std::make_unique<Front>();
  if (side == Side::Back) return std::make_unique<Back>();
  return nullptr;
}

}  // namespace

BanknoteDetectResult BnkDetect::FindBanknoteModification(const cv::Mat& image,
                                                         const std::optional<LibARTarget>& target) const {
  if (image.empty() || !target || target->Nominal == Nominal::Unknown || target->Side == Side::Unknown) {
    Log::Info("LAlala2");
    return {};
  }
  Log::Info("LAlala3");
  return FindBanknoteModification(image, target->Banknote());
}

BanknoteDetectResult BnkDetect::FindBanknoteModification(const cv::Mat& image,
                                                         const Banknote& banknote) const {
  const auto rule_set = RuleSetFor(banknote);
  BanknoteDetectResult result = rule_set ? rule_set->DetectBanknoteModification(image, banknote)
                                         : BanknoteDetectResult::Empty("Detector not found");
  Log::Info("banknoteDetector.DetectBanknote: " + result.DebugText);
  return result;
}

bool BnkDetect::IsSkipDetectForBanknote(const Banknote& banknote) {
  using enum Modification;
  const Modification year = banknote.Modification;
  return banknote.Nominal == Nominal::Bnk100 &&
         (year == Year2014 || year == Year2015 || year == Year2018 || year == Year2022);
}

std::unique_ptr<BanknoteDetectorDefault> BnkDetect::RuleSetFor(const Banknote& banknote) {
  const Side side = banknote.Side;
  switch (banknote.Nominal) {
    case Nominal::Bnk5000:
      return OfSide<Front5000Detector, Back5000Detector>(side);
    case Nominal::Bnk2000:
      return OfSide<Front2000Detector, Back2000Detector>(side);
    case Nominal::Bnk1000:
      return OfSide<Front1000Detector, Back1000Detector>(side);
    case Nominal::Bnk500:
      return banknote.Modification == Modification::Year2010
                 ? OfSide<Front500Detector, Back500_2010Detector>(side)
                 : OfSide<Front500Detector, Back500_9704Detector>(side);
    case Nominal::Bnk200:
      return OfSide<Front200Detector, Back200Detector>(side);
    case Nominal::Bnk100:
      return OfSide<Front100Detector, Back100Detector>(side);
    case Nominal::Bnk50:
      return OfSide<Front50Detector, Back50Detector>(side);
    case Nominal::Bnk10:
      return OfSide<Front10Detector, Back10Detector>(side);
    case Nominal::Bnk5:
      return OfSide<Front5Detector, Back5Detector>(side);
    case Nominal::Unknown:
      break;
  }
  return nullptr;
}

}  // namespace valmora
