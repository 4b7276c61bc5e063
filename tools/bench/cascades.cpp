// One call of the cascade-only path, which reads its files anew, and the ring stages of the 500 back.

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include "platform/base/log.h"
#include "recognition/cascades/back_500.h"
#include "recognition/hog_rules/bnk_detect.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/cascades/windows.h"

namespace valmora {
namespace {

// Times the two cascade readings on simulated photos and reports a missing or wrong answer as a
// benchmark error. Rendering, photographing with a seeded pose and reordering BGR to RGB all
// happen before the timed loops, which hold only the reading itself and, on the cascade-only path,
// the making of its detector. With one iteration per repetition, the reported aggregates come from
// 34 single readings.
cv::Mat FrameOf(const specimens::NoteSide& note, simulator::Seed seed) {
  cv::Mat frame =
      RandomFrame(specimens::Render(note, 1400), simulator::kCascadePoses, simulator::kIndoorFrame, seed)
          .image;
  cv::cvtColor(frame, frame, cv::COLOR_BGR2RGB);
  return frame;
}

// Each repetition is another side, so the median is that of the sides.
void CascadeOnlyPath(benchmark::State& state) {
  Log::SetThreshold(Log::Level::Warning);
  // Static, because each repetition calls the function anew and a local would pick the first side
  // every time. FrameOf gets the value after the increment, so the first side has seed 1.
  static std::size_t repetition = 0;
  const auto sides = training::SidesWithRules();
  const specimens::NoteSide& note = sides[repetition++ % sides.size()];
  const cv::Mat frame = FrameOf(note, repetition);
  for ([[maybe_unused]] auto _ : state) {
    if (!BnkDetect().FindBanknoteModification(frame, training::BanknoteOf(note)).FindedBanknote) {
      state.SkipWithError("No answer");
    }
  }
  state.SetLabel("target: 150 ms");
}

void CascadeRingOf500Back(benchmark::State& state) {
  static const cv::Mat frame = FrameOf({500, 2004, specimens::kBack}, 0);
  // Built once, on the first call, so that its construction stays out of the timed loop.
  static CascadesBack500_9704 cascades;
  for ([[maybe_unused]] auto _ : state) {
    if (cascades.ReadRing(frame).year != Modification::Year2004) state.SkipWithError("No right answer");
  }
}

void OverAllSides(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1)
      ->Repetitions(34)
      ->ReportAggregatesOnly();
}

BENCHMARK(CascadeOnlyPath)->Apply(OverAllSides);
BENCHMARK(CascadeRingOf500Back)->Apply(OverAllSides);

}  // namespace
}  // namespace valmora
