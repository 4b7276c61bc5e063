/*
 * Detects more ORB corners than were asked for, thins them so that a busy area does not crowd out
 * the rest, and computes descriptors for those that remain. The thinning has to come between the
 * two ORB calls, because descriptors are matched to corners by row.
 */
#include "platform/tracker/matching/features.h"

#include <algorithm>
#include <opencv2/features2d.hpp>

namespace valmora::tracker {
namespace {

constexpr float kLevelStep = 1.2F;
constexpr int kPatchSize = 31;
constexpr int kMargin = 12;
constexpr int kCornerThreshold = 9;
constexpr int kCandidatesPerFeature = 8;
constexpr float kBucketSize = 48;  // In pixels of the corner's own level.

// The strongest corner of every bucket, then the second strongest of every bucket, and so on.
void KeepSpreadOut(std::vector<cv::KeyPoint>& corners, cv::Size picture, size_t count, int levels) {
  if (corners.size() <= count) return;
  std::ranges::stable_sort(corners, std::greater{}, &cv::KeyPoint::response);
  const int columns = cvFloor(picture.width / kBucketSize) + 1;
  const int rows = cvFloor(picture.height / kBucketSize) + 1;
  std::vector<int> taken(static_cast<size_t>(levels) * rows * columns);
  for (cv::KeyPoint& corner : corners) {
    // A corner's size is the patch size times its level's scale, so this ratio brings its position
    // back to the level's own pixels. At scale 1.2 the size is 37.2, and x = 600 becomes 500, in
    // column 10.
    const cv::Point2f bucket = corner.pt * (kPatchSize / corner.size / kBucketSize);
    // class_id is borrowed for the corner's rank in its bucket: 0 is the strongest, since the
    // corners come in order of strength.
    corner.class_id = taken[(corner.octave * rows + cvFloor(bucket.y)) * columns + cvFloor(bucket.x)]++;
  }
  // Being stable, this keeps the order of strength within a rank, so the cut below drops the
  // weakest of the last rank it reaches.
  std::ranges::stable_sort(corners, {}, &cv::KeyPoint::class_id);
  corners.resize(count);
}

}  // namespace

std::vector<Feature> DetectFeatures(const cv::Mat& grey, int count, int levels) {
  // This also covers an empty picture.
  if (std::min(grey.cols, grey.rows) < 2 * kPatchSize) return {};
  const cv::Ptr<cv::ORB> orb = cv::ORB::create(count * kCandidatesPerFeature, kLevelStep, levels, kMargin, 0,
                                               2, cv::ORB::FAST_SCORE, kPatchSize, kCornerThreshold);
  std::vector<cv::KeyPoint> corners;
  orb->detect(grey, corners);
  KeepSpreadOut(corners, grey.size(), count, levels);
  cv::Mat descriptors;
  // ORB may remove corners that it cannot describe, so the features are built from `corners` as it
  // stands after this call.
  orb->compute(grey, corners, descriptors);

  std::vector<Feature> features;
  features.reserve(corners.size());
  for (int row = 0; const cv::KeyPoint& corner : corners) {
    Feature& feature = features.emplace_back(Feature{{}, corner.pt, corner.angle, corner.size});
    std::copy_n(descriptors.ptr(row++), feature.descriptor.size(), feature.descriptor.begin());
  }
  return features;
}

}  // namespace valmora::tracker
