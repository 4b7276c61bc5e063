// The check through its screens, on the simulated camera's two photos. It needs a display.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/installation.h"
#include "bench/memory.h"
#include "evaluate/muted_output.h"
#include "signcheck-screens/transfer_objects.h"

namespace valmora {
namespace {

// Seconds from the second tap to the verdict screen's first picture; nothing unless it reads Original.
std::optional<double> RunCheck(Installation& installation) {
  Phone& phone = installation.phone;
  const auto let_the_preview_come = [&] {
    phone.WaitUntil([] { return false; }, 600ms);
    installation.Draw();
  };
  DataTransferer::TransferObject = {"5000", "2010", "1"};
  phone.Open("PreSignCheckScene");
  let_the_preview_come();
  phone.Tap("Capture1");
  let_the_preview_come();

  QElapsedTimer stopwatch;
  stopwatch.start();
  phone.Tap("Capture2");
  if (!phone.WaitForScene("SignCheckResultScene")) return std::nullopt;
  phone.Step();
  installation.Draw();
  if (SignCheckResultTransferObject::SignCheckResult != SignCheckVq::SignCheckResult::Original)
    return std::nullopt;
  return static_cast<double>(stopwatch.nsecsElapsed()) / 1e9;
}

void SecondPhotoToVerdict(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const MutedOutput muted;
  Installation installation;
  Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1);
  ResidentAfterResettingPeak();
  RunCheck(installation);
  const double first_peak = MemoryStatus("VmHWM:");
  const double after_first = ResidentAfterResettingPeak();
  const double heap_after_first = HeapInUse();
  for (auto _ : state) {
    const std::optional<double> seconds = RunCheck(installation);
    if (!seconds) return state.SkipWithError("the note did not read Original");
    state.SetIterationTime(*seconds);
  }
  state.counters["peak_MB"] = std::max(first_peak, MemoryStatus("VmHWM:"));
  state.counters["heap_growth_MB"] = HeapInUse() - heap_after_first;
  state.counters["resident_growth_MB"] = ResidentAfterResettingPeak() - after_first;
  state.SetLabel("target: 700 ms, peak 650 MB, no growth");
}
BENCHMARK(SecondPhotoToVerdict)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valmora
