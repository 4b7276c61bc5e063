// The rule sets of the fronts.
#pragma once

#include "recognition/rules/banknote_detector_yolo.h"

namespace valmora {
namespace rules {

// RuleFunction is a function type, so this declares ten functions with one signature. A definition
// with other parameters would be a separate overload and leave the declared one undefined. The
// aliases below take these functions as template arguments, so they have to be declared first.
RuleFunction Front5, Front10, Front50, Front100, Front200, Front500, Front1000, Front2000, Front5000,
    Front5000_23;

}  // namespace rules

using Front5DetectorYolo = StatelessRuleSet<rules::Front5>;
using Front10DetectorYolo = StatelessRuleSet<rules::Front10>;
using Front50DetectorYolo = StatelessRuleSet<rules::Front50>;
using Front100DetectorYolo = StatelessRuleSet<rules::Front100>;
using Front200DetectorYolo = StatelessRuleSet<rules::Front200>;
using Front500DetectorYolo = StatelessRuleSet<rules::Front500>;
using Front1000DetectorYolo = StatelessRuleSet<rules::Front1000>;
using Front2000DetectorYolo = StatelessRuleSet<rules::Front2000>;
using Front5000DetectorYolo = StatelessRuleSet<rules::Front5000>;
using Front5000_23DetectorYolo = StatelessRuleSet<rules::Front5000_23>;

}  // namespace valmora
