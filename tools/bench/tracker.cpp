// Finding and following a note among all targets, on one thread, against matching each target by brute force.

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

#include "platform/tracker/ar_session.h"
#include "platform/tracker/finder.h"
#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora {
namespace {

// Compares the tracker's search with plain ORB matching on the same frames, and times following a
// note and starting a session. Index and frames are built once, on first use, ahead of the timed
// loops. While a OneThread lives, OpenCV runs its work on the calling thread; its end restores
// OpenCV's default, not the count that was set before. TrackerReady does without it, since it
// times the session's own start.
class OneThread {
 public:
  OneThread() { cv::setNumThreads(0); }
  ~OneThread() { cv::setNumThreads(-1); }
};

// The static keeps a failed load too, so every later call throws without trying again.
const tracker::TargetIndex& Index() {
  static const auto index = tracker::TargetIndex::Load();
  if (!index) throw std::runtime_error("The tracker has no index");
  return *index;
}

// One frame of every fourth side.
const std::vector<cv::Mat>& Frames() {
  static const std::vector<cv::Mat> frames = [] {
    std::vector<cv::Mat> made;
    for (size_t i = 0; i < specimens::AllSides().size(); i += 4) {
      // Steps by four and adds one on every second step, giving 0, 5, 8, 13 and so on, so that
      // even and odd places in the list both occur.
      const cv::Mat picture = specimens::Render(specimens::AllSides()[i + i / 4 % 2], 1400);
      made.push_back(RandomFrame(picture, simulator::kRecognitionPoses, simulator::kIndoorFrame, i).image);
    }
    return made;
  }();
  return frames;
}

void TrackerFind(benchmark::State& state) {
  const OneThread one_thread;
  const tracker::TargetIndex& index = Index();
  const std::vector<cv::Mat>& frames = Frames();
  for (size_t i = 0; [[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(tracker::Find(index, frames[i++ % frames.size()]));
  }
  state.SetLabel("target: 40 ms, and a third of TrackerBruteForce");
}

// The textbook way, with a modest number of features: a ratio test against each target, then a homography for
// the one with the most matches.
void TrackerBruteForce(benchmark::State& state) {
  const OneThread one_thread;
  struct Described {
    std::vector<cv::KeyPoint> corners;
    cv::Mat descriptors;
  };
  const auto describe = [](const cv::Mat& picture) {
    Described described;
    cv::ORB::create(1000)->detectAndCompute(picture, cv::noArray(), described.corners, described.descriptors);
    return described;
  };
  // Described once and outside the timing, as the index is for TrackerFind. Only the work on the
  // frame and the matching are compared.
  static const std::vector<Described> targets = [&] {
    std::vector<Described> made;
    for (const auto& side : specimens::AllSides()) made.push_back(describe(specimens::Render(side, 1000)));
    return made;
  }();
  const std::vector<cv::Mat>& frames = Frames();
  const cv::BFMatcher matcher(cv::NORM_HAMMING);
  for (size_t i = 0; [[maybe_unused]] auto _ : state) {
    const Described frame = describe(frames[i++ % frames.size()]);
    // Points on the target first, points in the frame second; equal places in the two lists form a
    // pair.
    std::array<std::vector<cv::Point2f>, 2> best;
    for (const Described& target : targets) {
      std::vector<std::vector<cv::DMatch>> neighbours;
      matcher.knnMatch(frame.descriptors, target.descriptors, neighbours, 2);
      std::array<std::vector<cv::Point2f>, 2> pairs;
      for (const std::vector<cv::DMatch>& nearest : neighbours) {
        // Keeps a match only if it is clearly nearer than the runner-up: distances 30 and 40 pass,
        // as 30 is not above 32, while 35 and 40 do not. It reads two neighbours, so each target
        // needs at least two descriptors.
        if (nearest[0].distance > 0.8 * nearest[1].distance) continue;
        pairs[0].push_back(target.corners[nearest[0].trainIdx].pt);
        pairs[1].push_back(frame.corners[nearest[0].queryIdx].pt);
      }
      // On a tie the earlier target stays.
      if (pairs[0].size() > best[0].size()) best = pairs;
    }
    // A homography needs at least four pairs.
    if (best[0].size() >= 4) benchmark::DoNotOptimize(cv::findHomography(best[0], best[1], cv::RANSAC));
  }
}

void TrackerFollow(benchmark::State& state) {
  const OneThread one_thread;
  const tracker::TargetIndex& index = Index();
  std::vector<std::pair<cv::Mat, tracker::Sighting>> steps;
  for (const cv::Mat& frame : Frames()) {
    // Throws if the note is not found, so following is not timed from a missing sighting.
    tracker::Sighting before = tracker::Find(index, frame).value();
    // Moves the sighting 9 pixels right and 6 up, about 11 in all, as if the note had shifted
    // since the last frame.
    for (cv::Point2f& corner : before.corners) corner += cv::Point2f(9, -6);
    steps.emplace_back(frame, before);
  }
  for (size_t i = 0; [[maybe_unused]] auto _ : state) {
    const auto& [frame, before] = steps[i++ % steps.size()];
    if (!tracker::Follow(index, frame, before)) state.SkipWithError("The note was lost");
  }
  state.SetLabel("target: 5 ms");
}

void TrackerReady(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    // Made inside the loop, so its destruction is timed as well.
    const tracker::ARSession session;
    while (!session.IsReady()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  state.SetLabel("target: 300 ms");
}

void Medians(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(5)->ReportAggregatesOnly();
}

BENCHMARK(TrackerFind)->Apply(Medians);
BENCHMARK(TrackerBruteForce)->Apply(Medians);
BENCHMARK(TrackerFollow)->Apply(Medians);
// Real time, because this thread mostly sleeps while it waits and its processor time would hardly
// count that.
BENCHMARK(TrackerReady)->Apply(Medians)->UseRealTime();

}  // namespace
}  // namespace valmora
