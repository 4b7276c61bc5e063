#include "signcheck/sign_checkers.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "signcheck/texture/pattern_calculator.h"
#include "signcheck/texture/wave_atom.h"

namespace valmora::SignCheckVq {
namespace {

// Only the check of the 1000 note has a profiler.
void Tick(FindResult& result, const char* step) {
  if (result.BnkRunTimeProfiler) result.BnkRunTimeProfiler->TickTime(step);
}

void RequireBandShift(FindResult& result) {
  result.IsSparkCalculate = true;
  result.SparkMinDiff = 0.05;
  result.SparkMaxDiff = 10;
}

void RateTextures(FindResult& result, const TextureKeys& keys, const NeuralNetwork& wave_atom_network,
                  const NeuralNetwork& pattern_network) {
  result.WaveAtomVect = WaveAtom::GetWaveAtomVector(keys.wave_atom_key, result);
  Tick(result, "find atom vect");
  result.WaveAtomResult = wave_atom_network.GetResult(result.WaveAtomVect);
  Tick(result, "find atom result");
  result.PatternVect = PatternCalculator::CalculatePatternVector(keys.pattern_key, result);
  Tick(result, "find pattern vect");
  result.PatternResult = pattern_network.GetResult(result.PatternVect);
  Tick(result, "find pattern result");
}

}  // namespace

FindResult Front1000SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                           SignCheckModules& modules) {
  BnkRunTimeProfiler overall;
  BnkRunTimeProfiler cropping;
  Bnk1000Front& cropper = modules.BnkCropper.Bnk1000Front;
  FindResult result = cropper.FindFieldsForFile(photo_top, cropping);
  result.OnlyAtomCalc = false;
  result.BnkRunTimeProfiler = overall;
  result.BnkRunTimeProfiler->AddProfiler(cropping);
  Tick(result, "crop fields");
  if (result.IsError()) return result;

  Front1000Spark& spark = modules.SparkSolver.Front1000Spark;
  BnkRunTimeProfiler straight;
  result.SparkValuePos1 = spark.FindSparkPos1(photo_top, cropper.bnkHogFinder, result.BnkRect, straight);
  result.BnkRunTimeProfiler->AddProfiler(straight);
  Tick(result, "find spark1");
  result.SparkValuePos2 = spark.FindSparkPos2(photo_bottom);
  Tick(result, "find spark2");
  RequireBandShift(result);
  cropper.RequireLoadedDetectors();

  RateTextures(result, kTexture1000, modules.WaveAtomNetworks.Front1000Network,
               modules.PatternNetworks.Front1000Network);
  return result;
}

FindResult Front2000SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                           SignCheckModules& modules) {
  Bnk2000Front& cropper = modules.BnkCropper.Bnk2000Front;
  FindResult result = cropper.FindFieldsForFile(photo_top);
  result.OnlyAtomCalc = false;
  if (result.IsError()) return result;

  Front2000Spark& spark = modules.SparkSolver.Front2000Spark;
  result.SparkValuePos1 = spark.FindSparkPos1(photo_top, cropper.bnkHogFinder, result.BnkRect);
  result.SparkValuePos2 = spark.FindSparkPos2(photo_bottom);
  RequireBandShift(result);
  cropper.RequireLoadedDetectors();

  RateTextures(result, kTexture2000, modules.WaveAtomNetworks.Front2000Network,
               modules.PatternNetworks.Front2000Network);
  return result;
}

FindResult Front5000_2010_SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                                 SignCheckModules& modules) {
  Bnk5000Front& cropper = modules.BnkCropper.Bnk5000_2010_Front;
  FindResult result = cropper.FindFieldsForFile(photo_top);
  result.OnlyAtomCalc = false;
  if (result.IsError()) return result;

  Front5000Spark& spark = modules.SparkSolver.Front5000Spark;
  result.SparkValuePos1 = spark.FindSparkPos1(photo_top, cropper.bnkHogFinder, result.BnkRect);
  result.SparkValuePos2 = spark.FindSparkPos2(photo_bottom);
  RequireBandShift(result);
  cropper.RequireLoadedDetectors();
  photo_top.release();
  photo_bottom.release();

  RateTextures(result, kTexture5000, modules.WaveAtomNetworks.Front5000_2010Network,
               modules.PatternNetworks.Front5000Network);
  return result;
}

FindResult RunSignCheck(int value, int year, cv::Mat straight, cv::Mat tilted, SignCheckModules& modules) {
  const auto start = std::chrono::steady_clock::now();
  FindResult result("ERROR");
  try {
    if (value == 5000 && year == 2010)
      result = Front5000_2010_SignChecker::CheckSign(straight, tilted, modules);
    if (value == 2000 && year == 2017) result = Front2000SignChecker::CheckSign(straight, tilted, modules);
    if (value == 1000 && year == 2010) result = Front1000SignChecker::CheckSign(straight, tilted, modules);
  } catch (const std::exception& error) {
    Log::Warning(Format("VALMORA The check failed: {0}", error.what()));
    result = FindResult("Exception");
  }
  modules.BnkCropper.DisposeMats();
  result.RunTime = std::chrono::steady_clock::now() - start;
  result.CurrentBnk = Format("{0}-{1}-{2}", value, year, 1);
  return result;
}

}  // namespace valmora::SignCheckVq
