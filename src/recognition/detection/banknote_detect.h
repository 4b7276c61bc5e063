// The detection front end: runs the detector, and lets the rule set of the target's note judge what it found.
#pragma once

#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <span>

#include "recognition/detection/banknote_detect_result.h"
#include "recognition/detection/yolo_detect_result.h"
#include "recognition/rules/banknote_detectors.h"

namespace valmora {

// For one worker thread at a time. The first use in the process loads the native library and its models;
// whatever uses them throws when that has failed.
class BanknoteDetect {
 public:
  // `mat` is the 640 by 640 copy of the full-size frame `origMat`.
  BanknoteDetectResult DetectBanknote(const cv::Mat& mat, const cv::Mat& origMat, const LibARTarget& target);

  // The two halves of DetectBanknote.
  static YoloDetectResult RunDetector(const cv::Mat& mat);
  BanknoteDetectResult ApplyRules(const YoloDetectResult& found, const cv::Mat& origMat,
                                  const LibARTarget& target);

  // Whether the image target alone is the answer.
  static bool IsSkipDetectForBanknote(const Banknote& banknote);

  // Whether the classifier gives output `clsIndex` at least `conf`. `yearRect` is in detector pixels.
  static bool classifyYear(int clsIndex, const cv::Mat& origMat, const cv::Rect& yearRect, double conf);
  // Whether the region, in the pixels of `origMat`, is free of print.
  static bool checkSigma(const cv::Mat& origMat, const cv::Rect& rect, float sigmaThreshold);
  static void freeMemory(std::span<void* const> pointers);

 private:
  BanknoteDetectors detectors_;
};

}  // namespace valmora
