// The answer of one recognition pass.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/model/banknote.h"
#include "recognition/detection/lib_ar_target.h"
#include "recognition/detection/pose_data.h"

namespace valmora {

struct BanknoteDetectResult {
  std::optional<Banknote> FindedBanknote;
  bool BanknoteFoundInNotGoodPosition = false;  // A target is tracked, but from outside the allowed poses.
  std::string DebugText;                        // Why there is no note, or the deciding scores.
  double ExecutionTime = 0;                     // Milliseconds; 0 unless the detector ran.
  std::optional<LibARTarget> FindedTarget;
  PoseData TargetPosition;

  static BanknoteDetectResult Empty(std::string text) { return {.DebugText = std::move(text)}; }

  static BanknoteDetectResult ByModification(const Banknote& banknote, Modification modification,
                                             std::string debug_text) {
    return {.FindedBanknote = Banknote{banknote.Nominal, modification, banknote.Side},
            .DebugText = std::move(debug_text)};
  }

  static BanknoteDetectResult ByBanknote(const Banknote& banknote) { return {.FindedBanknote = banknote}; }
};

}  // namespace valmora
