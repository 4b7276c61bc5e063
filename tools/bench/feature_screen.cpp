// The feature screen: opening it, a frame of a demonstration, and its memory. They need a display.
#include <QElapsedTimer>

#include "bench/installation.h"
#include "bench/memory.h"
#include "support/sign_catalogue.h"

namespace valmora {
namespace {

void Visit(Phone& phone, const CataloguedSign& entry) {
  entry.HandOver();
  phone.Open("SignInfoScreen");
  Installation::Draw();
}

// The group with the most pictures, until it is drawn.
void OpenFeatureScreen(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  const CataloguedSign entry = FirstSign(SignShowType::SecurityThread4DModeWithImage);
  // The first opening of a run also compiles the templates and shaders.
  Installation::Draw();
  QElapsedTimer stopwatch;
  stopwatch.start();
  Visit(installation.phone, entry);
  state.counters["first_ms"] = static_cast<double>(stopwatch.elapsed());
  for (auto _ : state) {
    state.PauseTiming();
    installation.phone.Open("AppInfoScene");
    Installation::Draw();
    state.ResumeTiming();
    Visit(installation.phone, entry);
  }
  state.SetLabel("target: 200 ms");
}
BENCHMARK(OpenFeatureScreen)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The arguments are the show type, and whether each frame is also drawn.
void DemonstrationFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  FirstSign(static_cast<SignShowType>(state.range(0))).HandOver();
  installation.phone.Open("SignInfoScreen");
  installation.phone.Step(1s);
  const bool drawn = state.range(1) != 0;
  if (drawn) Installation::Draw();
  for (auto _ : state) {
    installation.phone.Step();
    if (drawn) Installation::Draw();
  }
  state.SetLabel(drawn ? "target: 20 ms" : "target: 4 ms");
}
BENCHMARK(DemonstrationFrame)
    ->ArgNames({"type", "drawn"})
    ->ArgsProduct({{3, 5, 9, 14, 19}, {0, 1}})
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void VisitEveryFeatureTwice(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  const std::vector<CataloguedSign> all = AllSigns();
  ResidentAfterResettingPeak();
  for (auto _ : state) {
    for (const std::string round : {"first", "second"}) {
      for (const CataloguedSign& entry : all) Visit(installation.phone, entry);
      state.counters[round + "_peak_MB"] = MemoryStatus("VmHWM:");
      state.counters[round + "_end_MB"] = ResidentAfterResettingPeak();
    }
  }
  state.SetLabel("target: under 400 MB, and no more after the second round");
}
BENCHMARK(VisitEveryFeatureTwice)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace valmora
