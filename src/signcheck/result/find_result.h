// Everything that one check measured, and the score and verdict that follow from it.
#pragma once

#include <chrono>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signcheck/result/bnk_run_time_profiler.h"
#include "signcheck/result/spark_result.h"
#include "signcheck/search/hog_finder.h"

namespace valmora::SignCheckVq {

enum class SignCheckResult { Null, Original, Imitation, TryAgain };

std::string_view NameOf(SignCheckResult verdict);

enum class VerdictColor { Red, Yellow, Green };

struct FindResult {
  FindResult() = default;
  explicit FindResult(std::string error) : Error(std::move(error)) {}
  explicit FindResult(const cv::Mat& field) : FieldMats{field} {}
  // Also makes the square image of each field.
  explicit FindResult(std::vector<cv::Mat> fields);
  // Merges the results of single fields, and their errors.
  explicit FindResult(const std::vector<FindResult>& field_results);

  // The five points.
  bool IsBlackWhiteImage() const { return BlackWhiteCf <= BlackWhiteMinValue; }
  bool HasWaveAtomPoint() const { return IsAcceptedRating(WaveAtomResult); }
  bool HasPatternPoint() const { return IsAcceptedRating(PatternResult); }
  bool HasMicroelementsPoint() const;
  bool SparkResult() const;
  std::optional<double> SparkDiff() const;
  static bool IsAcceptedRating(std::optional<double> rating);

  // The score and the verdict. A result with an error scores 0 and reads Imitation.
  bool IsError() const { return !Error.empty(); }
  int SignCheckResultPatialValue() const;
  std::optional<int> SignCheckResultInt() const;
  SignCheckResult SignCheckResultEnum() const;
  std::string SignCheckResultPartialString() const;
  VerdictColor SignCheckResultColor() const;

  // Debug texts.
  std::string RunTimeStr() const;
  std::string FullError() const;
  std::string DebugDetectorResultString() const;
  std::string DebugBnkRunTimeProfiler() const;
  std::string SignCheckResultStr() const;
  std::string DebugStr() const;

  void DisposeResultMats();

  std::string Error;
  std::optional<SignCheckVq::BnkRunTimeProfiler> BnkRunTimeProfiler;
  // In field order; the image of a field that was not found is empty.
  std::vector<cv::Mat> FieldMats;
  std::vector<cv::Mat> FieldMatsSquare;
  // The cropper's own list, which its next call may clear.
  std::shared_ptr<const std::vector<HogDetectorResultItem>> DebugDetectorResults;
  double BlackWhiteCf = 0;
  std::vector<double> WaveAtomVect;
  std::vector<double> PatternVect;
  std::optional<int> MicroelementsCount;
  std::optional<int> MicroelementsAvailableCount;  // How many are required.
  std::string CurrentBnk;
  bool OnlyAtomCalc = true;  // Scores only the colour and the wave atoms.
  std::chrono::duration<double, std::milli> RunTime{};
  cv::Mat DebugMat;
  double BlackWhiteMinValue = 15;
  std::optional<double> WaveAtomResult;
  std::optional<double> PatternResult;
  cv::Rect BnkRect;
  bool IsSparkCalculate = false;
  double SparkMinDiff = 0;
  double SparkMaxDiff = 0;
  std::optional<SignCheckVq::SparkResult> SparkValuePos1;
  std::optional<SignCheckVq::SparkResult> SparkValuePos2;
  // Where each field was cut from the photo.
  std::vector<cv::Rect> FieldRects;
};

}  // namespace valmora::SignCheckVq
