/*
 * Cuts the search area out of a frame, reduces and filters it, runs one or more cascades on it and
 * maps their hits back to the frame. GetTransformMat records the crop and the scale that
 * GetCascadeResultInOrigSize needs to undo the preparation. Several cascades share one prepared
 * image, so their hits come from the same pixels.
 */
#include "recognition/cascades/cascade_detector.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "recognition/cascades/mat_utils.h"

namespace valmora {
namespace {

CascadeDetectorResult Run(Cascade& cascade, const cv::Mat& input, const MatTransformResult& prepared) {
  return {&cascade, input,
          CascadeDetector::GetCascadeResultInOrigSize(cascade.Detect(prepared.TransformMat),
                                                      prepared.CropRect, prepared.ScaledCf)};
}

}  // namespace

CascadeDetectorResult CascadeDetector::Detect(const cv::Mat& input) const {
  const auto prepared = GetTransformMat(input);
  if (!prepared || !Cascade) return {};
  return Run(*Cascade, input, *prepared);
}

std::optional<MatTransformResult> CascadeDetector::GetTransformMat(const cv::Mat& input) const {
  const cv::Rect area = RectForFind.value_or(cv::Rect({}, input.size()));
  // Only the corner is moved to the input's edge; the size stays until the next two lines cut it.
  // An area that lies wholly beyond the right or lower edge ends up with a size of zero or less
  // and counts as empty.
  cv::Rect crop({std::max(area.x, 0), std::max(area.y, 0)}, area.size());
  crop.width = std::min(crop.width, input.cols - crop.x);
  crop.height = std::min(crop.height, input.rows - crop.y);
  if (crop.empty()) return {};

  try {
    MatTransformResult prepared{input(crop), crop};
    cv::Mat& image = prepared.TransformMat;
    if (SacleWidthForFind) {
      // The wanted width belongs to the whole area, so a cut crop gets its share. With 80 wanted
      // for an area 200 wide of which 100 remain, the crop becomes 40 wide and the scale is 40 /
      // 100 = 0.4, the same as 80 / 200.
      const int width = RoundToEven(*SacleWidthForFind * (static_cast<double>(crop.width) / area.width));
      prepared.ScaledCf = static_cast<double>(width) / crop.width;
      image = MatUtils::GetResizedMat_InterArea(image, width);
    }
    if (Filter) image = FilterColors::GetFilterMat(image, *Filter);
    if (BlureSize) image = MatUtils::GetBoxBlurredMat(image, {*BlureSize, *BlureSize});
    return prepared;
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<CascadeResult> CascadeDetector::GetCascadeResultInOrigSize(std::vector<CascadeResult> hits,
                                                                       const cv::Rect& crop, double scale) {
  for (auto& [rect, weight] : hits) {
    // Undoes the scale first and the crop second, since the crop is in frame pixels. At scale 0.5
    // with the crop at x 40, a hit at x 30 and 32 wide lands at 30 / 0.5 + 40 = 100 and is 64
    // wide.
    rect = {RoundToEven(rect.x / scale + crop.x), RoundToEven(rect.y / scale + crop.y),
            RoundToEven(rect.width / scale), RoundToEven(rect.height / scale)};
  }
  return hits;
}

void CascadeDetector::SaveCropMatToFile(const cv::Mat& input, const std::filesystem::path& path) const {
  GetTransformMat(input);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

MultipleCascadeDetectorResult MultipleCascadeDetector::MultipleDetect(const cv::Mat& input) const {
  MultipleCascadeDetectorResult result;
  if (const auto prepared = GetTransformMat(input)) {
    for (valmora::Cascade* cascade : Cascades) {
      // A cascade without hits still gets its entry, so callers can look it up. If the preparation
      // fails, there are no entries at all.
      result.CascadeDetectorResults.push_back(Run(*cascade, input, *prepared));
    }
  }
  return result;
}

}  // namespace valmora
