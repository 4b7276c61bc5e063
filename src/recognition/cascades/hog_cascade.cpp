/*
 * Turns one field of an image into at most one hit. The field is blurred, scaled and filtered, the
 * resulting plane is searched, hits of an unwanted size are dropped, and the best one left is
 * mapped back to the image and given its borders. PlaneOf and ResultOf must use the same Scale,
 * since the second undoes what the first did.
 */
#include "recognition/cascades/hog_cascade.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "recognition/cascades/mat_utils.h"

namespace valmora {
namespace {

constexpr int kSmallestField = 10;
constexpr double kScaleTolerance = 1e-5;
constexpr double kWeightTolerance = 1e-4;

// Keeps the end at `limit` - 1 or before. With a limit of 100, a start of 98 still leaves a length
// of 1, while 99 would leave none and goes back to 0.
void Clamp(int& start, int& length, int limit) {
  if (start < 0 || start >= limit - 1) start = 0;
  length = std::min(length, limit - 1 - start);
}

}  // namespace

std::string DetectorResult::GetDebugStr() const {
  std::string text;
  for (const double weight : Weights) text += (text.empty() ? "" : ", ") + ToText(weight);
  return text;
}

DetectorResult HogCascade::FindHogCascade(const cv::Mat& image) const {
  return FindHogCascade(image, {{}, image.size()});
}

DetectorResult HogCascade::FindHogCascade(const cv::Mat& image, const cv::Rect& field,
                                          std::optional<cv::Size2d> preferred_size) const {
  if (field.width < kSmallestField || field.height < kSmallestField) return {};
  const cv::Mat plane = PlaneOf(image(field));
  std::vector<HogHit> hits = Search(plane);
  if (preferred_size) {
    // Hit and plane are both in scaled pixels here, which ResultOf ends. Dropping hits first also
    // keeps a heavier one of the wrong size from ousting one that fits.
    std::erase_if(hits, [&](const HogHit& hit) {
      return !MatUtils::IsRectInPreferedSize(hit.Rect, plane, *preferred_size);
    });
  }
  return ResultOf(hits, field);
}

cv::Mat HogCascade::PlaneOf(const cv::Mat& field) const {
  // Blurred before scaling, so the kernel is in pixels of the field.
  cv::Mat image = BlurSize ? MatUtils::GetBoxBlurredMat(field, *BlurSize) : field;
  if (std::abs(Scale - 1) > kScaleTolerance) {
    cv::Mat resized;
    cv::resize(image, resized, {}, Scale, Scale, cv::INTER_LINEAR);
    image = resized;
  }
  return FilterColors::GetFilterMat(image, CurrentFilter);
}

DetectorResult HogCascade::ResultOf(const std::vector<HogHit>& hits, const cv::Rect& field) const {
  if (hits.empty()) return {.AreaRects = {field}};
  const double heaviest = std::ranges::max(hits, {}, &HogHit::Weight).Weight;
  // Weights within 0.0001 of the top count as equal and the earliest wins, so 2 is taken before a
  // later 2.00005.
  const auto [hit, weight] = *std::ranges::find_if(
      hits, [&](const HogHit& candidate) { return candidate.Weight >= heaviest - kWeightTolerance; });

  const cv::Rect found(RoundToEven(hit.x / Scale + field.x), RoundToEven(hit.y / Scale + field.y),
                       RoundToEven(hit.width / Scale), RoundToEven(hit.height / Scale));
  // Image pixels per window pixel. A hit 60 wide for a window of 40 gives 1.5, so a BorderLeft of
  // -96 moves the left edge out by 144 and widens the box by as much.
  const double across = static_cast<double>(found.width) / WinSize.width;
  const double down = static_cast<double>(found.height) / WinSize.height;
  cv::Rect bordered(RoundToEven(found.x + across * BorderLeft), RoundToEven(found.y + down * BorderTop),
                    RoundToEven(found.width - across * BorderLeft - across * BorderRight),
                    RoundToEven(found.height - down * BorderTop - down * BorderBottom));
  Clamp(bordered.x, bordered.width, field.width);
  Clamp(bordered.y, bordered.height, field.height);
  return {{field}, {found}, {bordered}, {weight}};
}

void HogCascade::AddParrent(std::shared_ptr<SimpleCascade> cascade, const cv::Rect& position) {
  // The cascade handed in is nested in this one, which then shares its ownership.
  InsideCascades.push_back({std::move(cascade), position});
}

void HogCascade::AddParrent(std::shared_ptr<SimpleCascade> cascade, const cv::Rect& position,
                            double preferred_width, double preferred_height) {
  InsideCascades.push_back({std::move(cascade), position, cv::Size2d(preferred_width, preferred_height)});
}

std::optional<cv::Rect> HogCascade::GetInsideRect() const {
  if (!SaveRect) return {};
  // Position and size are both multiplied: {10, 5, 20, 8} with a factor of 2 gives {20, 10, 40,
  // 16}.
  return cv::Rect(SaveRect->tl() * SaveScaleCf, SaveRect->size() * SaveScaleCf);
}

}  // namespace valmora
