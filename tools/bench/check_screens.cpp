// The check through its screens, on the simulated camera's two photos. It needs a display.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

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

// What the process holds after each check. Some megabytes of the last check may still be alive, so growth is
// told by the least of the last five against the least of the first five.
struct HeldAfterChecks {
  void Add() {
    peak = std::max(peak, MemoryStatus("VmHWM:"));
    resident.push_back(ResidentAfterResettingPeak());
    heap.push_back(HeapInUse());
  }
  static double Growth(const std::vector<double>& held) {
    constexpr std::ptrdiff_t kEnds = 5;
    return *std::min_element(held.end() - kEnds, held.end()) -
           *std::min_element(held.begin(), held.begin() + kEnds);
  }

  double peak = 0;
  std::vector<double> resident;
  std::vector<double> heap;
};

void SecondPhotoToVerdict(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const MutedOutput muted;
  Installation installation;
  Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1);
  ResidentAfterResettingPeak();
  RunCheck(installation);
  HeldAfterChecks held;
  held.Add();
  for (auto _ : state) {
    const std::optional<double> seconds = RunCheck(installation);
    if (!seconds) return state.SkipWithError("the note did not read Original");
    state.SetIterationTime(*seconds);
    held.Add();
  }
  state.counters["peak_MB"] = held.peak;
  state.counters["heap_growth_MB"] = HeldAfterChecks::Growth(held.heap);
  state.counters["resident_growth_MB"] = HeldAfterChecks::Growth(held.resident);
  state.SetLabel("target: 700 ms, peak 650 MB, no growth");
}
BENCHMARK(SecondPhotoToVerdict)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valmora
