// The registry of rule sets: one for each side of each value, and a pair for the 5000 of 2023.
#pragma once

#include "recognition/rules/back_500_rules.h"
#include "recognition/rules/back_rules.h"
#include "recognition/rules/front_rules.h"

namespace valmora {

struct BanknoteDetectors {
  Front5DetectorYolo Front5Detector;
  Back5DetectorYolo Back5Detector;
  Front10DetectorYolo Front10Detector;
  Back10DetectorYolo Back10Detector;
  Front50DetectorYolo Front50Detector;
  Back50DetectorYolo Back50Detector;
  Front100DetectorYolo Front100Detector;
  Back100DetectorYolo Back100Detector;
  Front200DetectorYolo Front200Detector;
  Back200DetectorYolo Back200Detector;
  Front500DetectorYolo Front500Detector;
  Back500DetectorYolo Back500Detector;
  Front1000DetectorYolo Front1000Detector;
  Back1000DetectorYolo Back1000Detector;
  Front2000DetectorYolo Front2000Detector;
  Back2000DetectorYolo Back2000Detector;
  Front5000DetectorYolo Front5000Detector;
  Back5000DetectorYolo Back5000Detector;
  Front5000_23DetectorYolo Front5000_23Detector;
  Back5000_23DetectorYolo Back5000_23Detector;

  // Null when the value or the side is unknown.
  IBanknoteDetectorYolo* For(const Banknote& note);
};

}  // namespace valmora
