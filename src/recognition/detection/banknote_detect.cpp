/*
 * Asks the native library about images and lets a rule set judge the answer. DetectBanknote runs
 * the detector on the small image, then gives the boxes and the full-size frame to the rule set
 * for the target's note. classifyYear and checkSigma put further questions about one region.
 * Pixels go in through WithPixels, and the arrays that come back are read first and then released
 * through freeMemory.
 */
#include "recognition/detection/banknote_detect.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#include "recognition/detection/dll_holder.h"
#include "recognition/rules/rule_steps.h"

namespace valmora {
namespace {

// The pixels without row padding, on the C heap, for the library to free.
std::uint8_t* CopyToHeap(const cv::Mat& image) {
  // malloc(0) may return null, which would pass for a lack of memory, hence at least one byte.
  void* buffer = std::malloc(std::max<std::size_t>(1, image.total() * image.elemSize()));
  if (!buffer) throw std::bad_alloc();
  // The header has the image's size and type, so copyTo writes into the buffer. With any other it
  // would allocate its own memory and leave the buffer unfilled.
  image.copyTo(cv::Mat(image.size(), image.type(), buffer));
  return static_cast<std::uint8_t*>(buffer);
}

// Hands the library a copy of the image. The copy is freed however the call ends.
void WithPixels(const cv::Mat& image, const auto& call) {
  // Fetched before the copy is made, so there is nothing to free when loading the library throws.
  DllHolder& library = DllHolder::Instance();
  std::uint8_t* pixels = CopyToHeap(image);
  try {
    call(library, pixels);
    library.freeMem(pixels);
  } catch (...) {
    std::free(pixels);
    throw;
  }
}

}  // namespace

BanknoteDetectResult BanknoteDetect::DetectBanknote(const cv::Mat& mat, const cv::Mat& origMat,
                                                    const LibARTarget& target) {
  return ApplyRules(RunDetector(mat), origMat, target);
}

YoloDetectResult BanknoteDetect::RunDetector(const cv::Mat& mat) {
  std::int32_t* points = nullptr;
  std::int32_t* classes = nullptr;
  float* scores = nullptr;
  std::int32_t length = 0;
  WithPixels(mat, [&](DllHolder& library, const std::uint8_t* pixels) {
    library.getRectDataMatrix(pixels, mat.cols, mat.rows, mat.channels(), &points, &length, &classes,
                              &scores);
  });
  // `length` counts numbers, four to a box: 12 means 3 boxes. A negative one is raised to 0 first,
  // as it would turn into a huge unsigned count.
  const std::size_t count = std::max(length, 0) / 4;
  // The spans point into the library's arrays, so decoding has to come before these are freed.
  YoloDetectResult found = YoloDetectResult::Decode({points, 4 * count}, {classes, count}, {scores, count});
  freeMemory(std::array<void*, 3>{points, classes, scores});
  return found;
}

BanknoteDetectResult BanknoteDetect::ApplyRules(const YoloDetectResult& found, const cv::Mat& origMat,
                                                const LibARTarget& target) {
  IBanknoteDetectorYolo* rule_set = detectors_.For(target.Banknote());
  if (found.Rects.empty() || !rule_set) return rules::NothingFound();
  // Nominal and side come from the target, while the year is handed over as Unknown.
  return rule_set->DetectBanknote({target.Nominal, Modification::Unknown, target.Side}, found, origMat);
}

bool BanknoteDetect::IsSkipDetectForBanknote(const Banknote& banknote) {
  using enum Modification;
  const Modification year = banknote.Modification;
  if (banknote.Nominal == Nominal::Bnk1000) return year == Year2025;
  return banknote.Nominal == Nominal::Bnk100 &&
         (year == Year2014 || year == Year2015 || year == Year2018 || year == Year2022);
}

bool BanknoteDetect::classifyYear(int clsIndex, const cv::Mat& origMat, const cv::Rect& yearRect,
                                  double conf) {
  float* probs = nullptr;
  std::int32_t length = 0;
  WithPixels(origMat, [&](DllHolder& library, const std::uint8_t* pixels) {
    library.getProbabilities(pixels, origMat.cols, origMat.rows, origMat.channels(), &probs, &length,
                             yearRect.x, yearRect.y, yearRect.width, yearRect.height);
  });
  // The index is checked before the read, and the read comes before the free. The comparison is in
  // double, so a float 0.9, which lies slightly below the double 0.9, does not reach a `conf` of
  // 0.9.
  const bool reached = clsIndex >= 0 && clsIndex < length && probs[clsIndex] >= conf;
  freeMemory(std::array<void*, 1>{probs});
  return reached;
}

bool BanknoteDetect::checkSigma(const cv::Mat& origMat, const cv::Rect& rect, float sigmaThreshold) {
  float sigma = 0;
  WithPixels(origMat, [&](DllHolder& library, const std::uint8_t* pixels) {
    library.getSigma(pixels, origMat.cols, origMat.rows, origMat.channels(), rect.x, rect.y, rect.width,
                     rect.height, &sigma);
  });
  // A sigma equal to the threshold passes, and so does NaN, for which the comparison is false.
  return !(sigma > sigmaThreshold);
}

void BanknoteDetect::freeMemory(std::span<void* const> pointers) {
  for (void* pointer : pointers) DllHolder::Instance().freeMem(pointer);
}

}  // namespace valmora
