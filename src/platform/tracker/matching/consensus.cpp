/*
 * Turns a list of feature matches into a transform from the target to the frame. One match already
 * implies a turn, a scale and a place, so LargestConsensus tries the closest matches as seeds and
 * keeps the pairs that agree with the best supported seed. FitTransform fits such pairs by RANSAC,
 * as a homography when they can carry one and otherwise as an affine map. Project then applies
 * either kind to a point.
 */
#include "platform/tracker/matching/consensus.h"

#include <algorithm>
#include <complex>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <utility>

namespace valmora::tracker {
namespace {

// Points, and the turn and scale between a target and a frame, are complex numbers here.
using Complex = std::complex<float>;

constexpr size_t kSeedMatches = 24;
constexpr float kTurnTolerance = 0.45F;   // Of the seed's turn and scale.
constexpr float kPlaceTolerance = 0.28F;  // Of the distance from the seed.
constexpr float kPlaceSlack = 5;          // Pixels.

constexpr size_t kPairsForAffine = 5;
constexpr size_t kPairsForPerspective = 16;
constexpr double kAreaForPerspective = 0.12;
constexpr int kIterations = 300;

struct Vote {
  Complex in_target;
  Complex in_frame;
  Complex turn;

  // Predicts this match's offset in the frame from its offset in the target and the seed's turn.
  // With a turn of 1 and an offset of 100 pixels, the error must stay below sqrt(28 * 28 + 5 * 5),
  // about 28.4 pixels. The slack matters close to the seed, where the proportional part shrinks to
  // nothing.
  bool Supports(const Vote& seed) const {
    // std::norm is the squared magnitude, so the tolerances are squared as well.
    if (std::norm(turn - seed.turn) > kTurnTolerance * kTurnTolerance * std::norm(seed.turn)) return false;
    const Complex expected = (in_target - seed.in_target) * seed.turn;
    return std::norm(in_frame - seed.in_frame - expected) <
           kPlaceTolerance * kPlaceTolerance * std::norm(expected) + kPlaceSlack * kPlaceSlack;
  }
};

double HullArea(const std::vector<cv::Point2f>& points, const std::vector<uchar>& chosen) {
  std::vector<cv::Point2f> kept;
  for (size_t i = 0; i < points.size(); ++i) {
    if (chosen[i]) kept.push_back(points[i]);
  }
  // Zero fails the caller's area test, and convexHull is not run on a handful of points.
  if (kept.size() < kPairsForPerspective) return 0;
  std::vector<cv::Point2f> hull;
  cv::convexHull(kept, hull);
  return cv::contourArea(hull);
}

}  // namespace

PointPairs LargestConsensus(std::vector<Match> matches, std::span<const Feature> target,
                            std::span<const Feature> frame) {
  // This order does two jobs: the first match met for a target feature is its closest, and the
  // votes come out closest first, which makes the first ones the seeds.
  std::ranges::stable_sort(matches, {}, &Match::distance);
  std::vector<Vote> votes;
  // A repeating pattern in the frame matches one feature of the target many times: only its best counts.
  std::vector<bool> has_voted(target.size());
  for (const Match& match : matches) {
    if (has_voted[match.in_target]) continue;
    has_voted[match.in_target] = true;
    const Feature& known = target[match.in_target];
    const Feature& seen = frame[match.in_frame];
    // Multiplying by the turn scales and rotates an offset. A feature twice as large and 90
    // degrees further round gives 2i, which takes the offset (10, 0) to (0, 20).
    votes.push_back({{known.position.x, known.position.y},
                     {seen.position.x, seen.position.y},
                     std::polar<float>(seen.size / known.size, (seen.angle - known.angle) * CV_PI / 180)});
  }

  // Points into `votes`, which must not grow from here on. It stays null when there are no votes,
  // and the result is then empty.
  const Vote* best_seed = nullptr;
  std::ptrdiff_t best_support = 0;
  for (const Vote& seed : std::span(votes).first(std::min(votes.size(), kSeedMatches))) {
    const auto support = std::ranges::count_if(votes, [&](const Vote& vote) { return vote.Supports(seed); });
    // On a tie the earlier seed stays, whose match is at least as close.
    if (support <= best_support) continue;
    best_seed = &seed;
    best_support = support;
  }

  PointPairs pairs;
  for (const Vote& vote : votes) {
    if (!best_seed || !vote.Supports(*best_seed)) continue;
    pairs.in_target.emplace_back(vote.in_target.real(), vote.in_target.imag());
    pairs.in_frame.emplace_back(vote.in_frame.real(), vote.in_frame.imag());
  }
  return pairs;
}

std::optional<cv::Matx33d> FitTransform(const PointPairs& pairs, cv::Size2f target, double tolerance) {
  if (pairs.Count() < kPairsForAffine) return std::nullopt;
  std::vector<uchar> fits;
  if (pairs.Count() >= kPairsForPerspective) {
    const cv::Mat perspective =
        cv::findHomography(pairs.in_target, pairs.in_frame, cv::RANSAC, tolerance, fits, kIterations);
    // Pairs bunched in a small area fix a perspective poorly. A target of 600 by 300 needs a hull
    // of 21600 square pixels; below that the affine fit starts afresh from the full set of pairs.
    if (!perspective.empty() && HullArea(pairs.in_target, fits) >= kAreaForPerspective * target.area()) {
      return cv::Matx33d(perspective);
    }
  }
  cv::Mat affine =
      cv::estimateAffine2D(pairs.in_target, pairs.in_frame, fits, cv::RANSAC, tolerance, kIterations);
  // Three pairs are enough to define an affine map, so one that few others confirm is refused.
  if (affine.empty() || std::cmp_less(cv::countNonZero(fits), kPairsForAffine)) return std::nullopt;
  // The 2 by 3 result gains the row 0 0 1, so that Project can divide by the third coordinate for
  // both kinds of transform.
  affine.push_back(cv::Mat(cv::Matx13d(0, 0, 1)));
  return cv::Matx33d(affine);
}

cv::Point2f Project(const cv::Matx33d& transform, cv::Point2f point) {
  const cv::Vec3d mapped = transform * cv::Vec3d(point.x, point.y, 1);
  return cv::Point2d(mapped[0], mapped[1]) / mapped[2];
}

}  // namespace valmora::tracker
