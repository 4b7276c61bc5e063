// The cascade-only rule sets of the fronts. Each stops at its first step that finds nothing.
#pragma once

#include "recognition/hog_rules/front_cascades.h"

namespace valmora {

struct Front5Detector : BanknoteDetectorDefault {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front10Detector : BanknoteDetectorDefault {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front50Detector : BanknoteDetectorWith<CascadesFront50> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front100Detector : BanknoteDetectorWith<CascadesFront100> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front200Detector : BanknoteDetectorWith<CascadesFront200> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front500Detector : BanknoteDetectorWith<CascadesFront500> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front1000Detector : BanknoteDetectorWith<CascadesFront1000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front2000Detector : BanknoteDetectorWith<CascadesFront2000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Front5000Detector : BanknoteDetectorWith<CascadesFront5000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

}  // namespace valmora
