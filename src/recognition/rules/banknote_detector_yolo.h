// A rule set: decides whether the detections really show one side of one value, and of which year.
#pragma once

#include <opencv2/core/mat.hpp>

#include "recognition/detection/banknote_detect_result.h"
#include "recognition/detection/yolo_detect_result.h"

namespace valmora {

class IBanknoteDetectorYolo {
 public:
  virtual ~IBanknoteDetectorYolo() = default;

  // `banknote` has the value and the side, which the answer keeps. `origMat` is the full-size frame.
  virtual BanknoteDetectResult DetectBanknote(const Banknote& banknote, const YoloDetectResult& found,
                                              const cv::Mat& origMat) = 0;
};

using RuleFunction = BanknoteDetectResult(const Banknote&, const YoloDetectResult&, const cv::Mat&);

// A rule set without state is one function.
template <RuleFunction kRules>
class StatelessRuleSet final : public IBanknoteDetectorYolo {
 public:
  BanknoteDetectResult DetectBanknote(const Banknote& banknote, const YoloDetectResult& found,
                                      const cv::Mat& origMat) override {
    return kRules(banknote, found, origMat);
  }
};

}  // namespace valmora
