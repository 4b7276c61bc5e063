/*
 * Loads HOG detectors from packaged files and runs them. A Cascade loads itself at its first
 * detection and turns a failed load into a log entry and no hits, while LoadDescriptor used
 * directly lets the exception through. CascadeTable owns the cascades that its subclasses refer to
 * by name.
 */
#include "recognition/cascades/cascade.h"

#include "foundation/files/asset_path.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {

void HogSettings::LoadDescriptor() {
  HogDescriptor = MakeHogDetector({WinSize, BlockSize, BlockStride, CellSize, Nbins},
                                  AssetPath::GetFileText(CascadePath));
}

std::vector<HogHit> HogSettings::Search(const cv::Mat& image) const {
  if (!HogDescriptor) return {};
  return SearchHog(*HogDescriptor, image, {Hit, HogScale, FinalThreshold, UseMeanshiftGrouping});
}

void Cascade::InitDescriptor() {
  try {
    LoadDescriptor();
  } catch (const std::exception& error) {
    Log::Error(Format("InitDescriptor ({0}) Exception: {1}", CascadePath.empty() ? "NULL" : CascadePath,
                      error.what()));
  }
}

std::vector<CascadeResult> Cascade::Detect(const cv::Mat& frame) {
  // A failed load leaves the descriptor unset, so the next detection tries, and logs, again.
  if (!HogDescriptor) InitDescriptor();
  return Search(frame);
}

std::vector<Cascade*> CascadeTable::AllCascades() {
  std::vector<Cascade*> all;
  for (Cascade& cascade : cascades_) all.push_back(&cascade);
  return all;
}

Cascade& CascadeTable::Add(std::string path, cv::Size window, double hit, std::optional<Modification> year) {
  // A deque keeps its elements in place when it grows at the end, so the references that tables
  // hold as fields stay valid. A vector would break them.
  Cascade& cascade = cascades_.emplace_back(std::move(path), window, hit);
  cascade.BnkModification = year;
  return cascade;
}

}  // namespace valmora
