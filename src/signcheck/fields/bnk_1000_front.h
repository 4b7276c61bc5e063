// Finds the three fields of fine print, the colourfulness and the micro-numbers on the 1000 note.
#pragma once

#include "signcheck/result/find_result.h"
#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

class Bnk1000Front : public BnkAnalyser, public IBnkAnalyser {
 public:
  Bnk1000Front();

  // A landmark that is missing gives a result with only its error. `profiler` gets a tick for each step.
  FindResult FindFieldsForFile(const cv::Mat& input, BnkRunTimeProfiler& profiler);

  const HogFinder bnkHogFinder;

 private:
  FindResult FindFields(const Area& photo, BnkRunTimeProfiler& profiler);
  int CountMicroNumbers(const Area& photo, const Hit& right_window, cv::Mat& debug_image);

  const HogFinder windowHogFinder;
  const HogFinder bottomWindowHogFinder;
  const HogFinder rightWindowHogFinder;
  const HogFinder chapelHogFinder;
  const HogFinder bottomChapelHogFinder;
  const HogFinder microNumsHogFinder;
};

}  // namespace valmora::SignCheckVq
