// The rule set of the 500 back. On the notes of 1997 and 2004 it reads the year from a ring, with cascades.
#pragma once

#include "recognition/cascades/back_500.h"
#include "recognition/rules/banknote_detector_yolo.h"

namespace valmora {

class Back500DetectorYolo final : public IBanknoteDetectorYolo {
 public:
  BanknoteDetectResult DetectBanknote(const Banknote& banknote, const YoloDetectResult& found,
                                      const cv::Mat& origMat) override;

  CascadesBack500_9704 Cascades;
};

}  // namespace valmora
