// The rule sets of the backs, except that of the 500, which has its own file.
#pragma once

#include "recognition/rules/banknote_detector_yolo.h"

namespace valmora {
namespace rules {

RuleFunction Back5, Back10, Back50, Back100, Back200, Back1000, Back2000, Back5000, Back5000_23;

}  // namespace rules

using Back5DetectorYolo = StatelessRuleSet<rules::Back5>;
using Back10DetectorYolo = StatelessRuleSet<rules::Back10>;
using Back50DetectorYolo = StatelessRuleSet<rules::Back50>;
using Back100DetectorYolo = StatelessRuleSet<rules::Back100>;
using Back200DetectorYolo = StatelessRuleSet<rules::Back200>;
using Back1000DetectorYolo = StatelessRuleSet<rules::Back1000>;
using Back2000DetectorYolo = StatelessRuleSet<rules::Back2000>;
using Back5000DetectorYolo = StatelessRuleSet<rules::Back5000>;
using Back5000_23DetectorYolo = StatelessRuleSet<rules::Back5000_23>;

}  // namespace valmora
