/*
 * Runs one check of a note and gathers everything in one FindResult. RunSignCheck picks the
 * checker by value and year. A checker crops the fields from the straight photo, measures the
 * emblem on both photos, makes sure that the detectors had loaded, and then rates two texture
 * vectors with a network each. A crop error ends the check early, while an exception is turned
 * into an error result by RunSignCheck.
 */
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

// Holds references, so a temporary one is fine for a single call: the keys are constants and the
// networks live in the modules.
struct Raters {
  const TextureKeys& keys;
  const NeuralNetwork& wave_atom_network;
  const NeuralNetwork& pattern_network;
};

// The calculators work from the result itself, so the fields must have been cropped before. Each
// network reads the vector stored just before it.
void RateTextures(FindResult& result, const Raters& raters) {
  result.WaveAtomVect = WaveAtom::GetWaveAtomVector(raters.keys.wave_atom_key, result);
  Tick(result, "find atom vect");
  result.WaveAtomResult = raters.wave_atom_network.GetResult(result.WaveAtomVect);
  Tick(result, "find atom result");
  result.PatternVect = PatternCalculator::CalculatePatternVector(raters.keys.pattern_key, result);
  Tick(result, "find pattern vect");
  result.PatternResult = raters.pattern_network.GetResult(result.PatternVect);
  Tick(result, "find pattern result");
}

// The checks of the 2000 and the 5000, which have no profiler.
template <typename Cropper, typename Spark>
FindResult CheckFront(Cropper& cropper, Spark& spark, cv::Mat& photo_top, cv::Mat& photo_bottom,
                      const Raters& raters, bool releases_photos = false) {
  FindResult result = cropper.FindFieldsForFile(photo_top);
  result.OnlyAtomCalc = false;
  if (result.IsError()) return result;

  result.SparkValuePos1 = spark.FindSparkPos1(photo_top, cropper.bnkHogFinder, result.BnkRect);
  // A failed emblem measurement does not end the check. Its error is kept in the spark result, and
  // the textures are still rated.
  result.SparkValuePos2 = spark.FindSparkPos2(photo_bottom);
  RequireBandShift(result);
  // Has to follow the emblem searches. A detector without weights finds nothing there, which would
  // otherwise look like a missing landmark and merely cost a point.
  cropper.RequireLoadedDetectors();
  // The ratings below take the result and not the photos.
  if (releases_photos) {
    photo_top.release();
    photo_bottom.release();
  }

  RateTextures(result, raters);
  return result;
}

}  // namespace

FindResult Front1000SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                           SignCheckModules& modules) {
  BnkRunTimeProfiler overall;
  // The cropper needs a profiler before there is a result to hold one. Its steps are merged ahead
  // of the "crop fields" tick, which keeps the report in the order of the work.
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

  RateTextures(result, {kTexture1000, modules.WaveAtomNetworks.Front1000Network,
                        modules.PatternNetworks.Front1000Network});
  return result;
}

FindResult Front2000SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                           SignCheckModules& modules) {
  return CheckFront(
      modules.BnkCropper.Bnk2000Front, modules.SparkSolver.Front2000Spark, photo_top, photo_bottom,
      {kTexture2000, modules.WaveAtomNetworks.Front2000Network, modules.PatternNetworks.Front2000Network});
}

FindResult Front5000_2010_SignChecker::CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom,
                                                 SignCheckModules& modules) {
  return CheckFront(modules.BnkCropper.Bnk5000_2010_Front, modules.SparkSolver.Front5000Spark, photo_top,
                    photo_bottom,
                    {kTexture5000, modules.WaveAtomNetworks.Front5000_2010Network,
                     modules.PatternNetworks.Front5000Network},
                    /*releases_photos=*/true);
}

// The photos are passed by value, but a copied cv::Mat shares its pixels. Releasing one here
// leaves the caller's image intact, while marks drawn on the tilted one show up in it.
FindResult RunSignCheck(int value, int year, cv::Mat straight, cv::Mat tilted, SignCheckModules& modules) {
  const auto start = std::chrono::steady_clock::now();
  // Stays as it is when no pair below matches, for example 5000 with 1997.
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
  // Placed after the try block, so that a failed check also drops its images and still gets its
  // run time and its note, such as "2000-2017-1".
  modules.BnkCropper.DisposeMats();
  result.RunTime = std::chrono::steady_clock::now() - start;
  result.CurrentBnk = Format("{0}-{1}-{2}", value, year, 1);
  return result;
}

}  // namespace valmora::SignCheckVq
