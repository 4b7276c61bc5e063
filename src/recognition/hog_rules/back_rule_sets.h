// The cascade-only rule sets of the backs. Each stops at its first step that finds nothing.
#pragma once

#include "recognition/cascades/back_500.h"
#include "recognition/hog_rules/back_cascades.h"

namespace valmora {

// Takes its cascades from static functions, so the plain base is enough.
struct Back5Detector : BanknoteDetectorDefault {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

// Shares its whole procedure with the 5, so a change to the common function affects both.
struct Back10Detector : BanknoteDetectorDefault {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

// This base supplies the Cascades member, the detector's own table, whose entries the steps refer
// to.
struct Back50Detector : BanknoteDetectorWith<CascadesBack50> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Back100Detector : BanknoteDetectorWith<CascadesBack100> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Back200Detector : BanknoteDetectorWith<CascadesBack200> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

// The older 500s have their own detector because the year must be read from the rings; the 2010
// one below needs no such choice.
struct Back500_9704Detector : BanknoteDetectorWith<CascadesBack500_9704> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Back500_2010Detector : BanknoteDetectorWith<CascadesBack500_2010> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

// The only one here that turns standard exceptions into an empty answer; from the others they
// reach the caller.
struct Back1000Detector : BanknoteDetectorWith<CascadesBack1000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

struct Back2000Detector : BanknoteDetectorWith<CascadesBack2000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

// Leaves the choice of year to the better of two marks.
struct Back5000Detector : BanknoteDetectorWith<CascadesBack5000> {
  BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) override;
};

}  // namespace valmora
