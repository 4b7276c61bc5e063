#include "platform/tracker/finder.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "platform/tracker/matching/consensus.h"

namespace valmora::tracker {
namespace {

using Corners = std::array<cv::Point2f, 4>;

constexpr double kWorkingSize = 640;  // Of the frame's longer side.
constexpr int kFrameFeatures = 1600;
constexpr int kFrameLevels = 4;

constexpr size_t kCandidatesTried = 6;
constexpr double kMatchTolerance = 4;  // Working pixels.
constexpr int kRefinements = 2;

// What different targets share must never be enough. Measured with the true target left out of the index, a
// stranger of the same series reaches 0.15; half of the true target gives about 0.45.
constexpr float kLeastConfirmed = 0.2F;         // Of the target's detail.
constexpr float kLeastConfirmedInView = 0.25F;  // Of its detail that is in view.
// No other candidate is tried after one that is confirmed this well.
constexpr float kBeyondDoubt = 0.7F;
// The likeness, in cells, by which a look-alike must beat the target that is being followed.
constexpr float kLoyalty = 0.3F;

// The frame, grey and reduced.
struct WorkingFrame {
  explicit WorkingFrame(const cv::Mat& frame) : scale(kWorkingSize / std::max(frame.cols, frame.rows)) {
    cv::Mat full = frame;
    if (frame.channels() > 1) cv::cvtColor(frame, full, cv::COLOR_BGR2GRAY);
    cv::resize(full, grey, {}, scale, scale, cv::INTER_AREA);
  }

  // OpenCV puts whole numbers at the middle of pixels, a sighting at their edges.
  cv::Point2f ToFrame(cv::Point2f point) const { return (point + cv::Point2f(0.5F, 0.5F)) / scale; }
  cv::Point2f FromFrame(cv::Point2f point) const { return point * scale - cv::Point2f(0.5F, 0.5F); }

  double scale;
  cv::Mat grey;
};

bool IsUsable(const cv::Mat& frame) {
  return std::min(frame.cols, frame.rows) * 16 > std::max(frame.cols, frame.rows);
}

Corners OutlineOf(cv::Size2f size) {
  const cv::Point2f last(size.width - 0.5F, size.height - 0.5F);
  return {{{-0.5F, -0.5F}, {last.x, -0.5F}, last, {-0.5F, last.y}}};
}

Corners Projected(const cv::Matx33d& transform, Corners corners) {
  for (cv::Point2f& corner : corners) corner = Project(transform, corner);
  return corners;
}

// Whether a camera could see a flat rectangle like this: from the front, and not from too far aside.
bool IsPlausible(const Corners& corners, float aspect_ratio) {
  std::array<double, 4> sides;
  for (size_t i = 0; i < 4; ++i) {
    const cv::Point2f side = corners[(i + 1) % 4] - corners[i];
    const cv::Point2f next = corners[(i + 2) % 4] - corners[(i + 1) % 4];
    if (!(side.cross(next) > 0.5 * cv::norm(side) * cv::norm(next))) return false;
    sides[i] = cv::norm(side) * (i % 2 == 0 ? 1 : aspect_ratio);
  }
  const auto [shortest, longest] = std::ranges::minmax(sides);
  return shortest > kWorkingSize / 8 && longest < 2.5 * shortest;
}

struct Verdict {
  const Target* target = nullptr;
  Corners corners;  // In the working frame.
  Comparison comparison;

  float Confirmed() const {
    return 1.0F * comparison.confirmed / std::max(1, target->appearance.detailed_cells);
  }
  float ConfirmedInView() const {
    return 1.0F * comparison.confirmed / std::max(1, comparison.detailed_in_view);
  }
  bool Holds() const { return Confirmed() >= kLeastConfirmed && ConfirmedInView() >= kLeastConfirmedInView; }
};

// Fits `guess` to the frame near `corners`, then lets all targets compete for that place.
std::optional<Verdict> Examine(const TargetIndex& index, const WorkingFrame& frame, const Target& guess,
                               Corners corners, int refinements, float head_start) {
  const Corners grid = OutlineOf(kGridSize);
  std::optional<Registration> seen;
  for (int round = 0; round < refinements; ++round) {
    if (!IsPlausible(corners, guess.aspect_ratio)) return std::nullopt;
    seen = Register(guess.appearance, frame.grey, cv::getPerspectiveTransform(grid.data(), corners.data()));
    if (!seen) return std::nullopt;
    corners = Projected(seen->frame_from_grid, grid);
  }
  if (!IsPlausible(corners, guess.aspect_ratio)) return std::nullopt;

  Verdict best{&guess, corners, Compare(guess.appearance, *seen)};
  best.comparison.likeness += head_start;
  for (const Target& rival : index.Targets()) {
    const Comparison comparison = Compare(rival.appearance, *seen);
    if (comparison.likeness > best.comparison.likeness) best = {&rival, corners, comparison};
  }
  return best.Holds() ? std::optional(best) : std::nullopt;
}

std::optional<Sighting> SightingOf(const std::optional<Verdict>& verdict, const WorkingFrame& frame) {
  if (!verdict) return std::nullopt;
  Sighting sighting{verdict->target->name, verdict->target->aspect_ratio, verdict->corners,
                    verdict->Confirmed()};
  for (cv::Point2f& corner : sighting.corners) corner = frame.ToFrame(corner);
  return sighting;
}

struct Candidate {
  const Target* target;
  PointPairs pairs;
};

// The targets with the most matches that agree, best first.
std::vector<Candidate> CandidatesIn(const TargetIndex& index, const WorkingFrame& frame) {
  const std::vector<Feature> features = DetectFeatures(frame.grey, kFrameFeatures, kFrameLevels);
  std::vector<std::vector<Match>> matches = index.Features().MatchesOf(features);
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < matches.size(); ++i) {
    const Target& target = index.Targets()[i];
    candidates.push_back({&target, LargestConsensus(std::move(matches[i]), target.features, features)});
  }
  std::ranges::stable_sort(candidates, std::greater{},
                           [](const Candidate& one) { return one.pairs.Count(); });
  candidates.resize(std::min(candidates.size(), kCandidatesTried));
  return candidates;
}

}  // namespace

std::optional<Sighting> Find(const TargetIndex& index, const cv::Mat& frame) {
  if (!IsUsable(frame)) return std::nullopt;
  const WorkingFrame working(frame);
  std::optional<Verdict> best;
  for (const auto& [target, pairs] : CandidatesIn(index, working)) {
    const auto frame_from_target = FitTransform(pairs, target->ReferenceSize(), kMatchTolerance);
    if (!frame_from_target) continue;
    const Corners corners = Projected(*frame_from_target, OutlineOf(target->ReferenceSize()));
    const std::optional<Verdict> verdict = Examine(index, working, *target, corners, kRefinements, 0);
    if (verdict && (!best || verdict->comparison.likeness > best->comparison.likeness)) best = verdict;
    if (best && best->ConfirmedInView() >= kBeyondDoubt) break;
  }
  return SightingOf(best, working);
}

std::optional<Sighting> Follow(const TargetIndex& index, const cv::Mat& frame, const Sighting& previous) {
  const auto target = std::ranges::find(index.Targets(), previous.target, &Target::name);
  if (!IsUsable(frame) || target == index.Targets().end()) return std::nullopt;
  const WorkingFrame working(frame);
  Corners corners = previous.corners;
  for (cv::Point2f& corner : corners) corner = working.FromFrame(corner);
  return SightingOf(Examine(index, working, *target, corners, 1, kLoyalty), working);
}

}  // namespace valmora::tracker
