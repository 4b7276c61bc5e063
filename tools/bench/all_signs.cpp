// The all-features screen.
#include "bench/installation.h"
#include "foundation/navigation/data_transferer.h"

namespace valmora {
namespace {

void OpenAllSignsScreen(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  Phone& phone = installation.phone;
  for (auto _ : state) {
    // Going back to the settings scene is left out of the time, so each of the ten rounds measures
    // an opening from the same scene, up to and including the draw.
    state.PauseTiming();
    phone.Open("SettingsScene");
    DataTransferer::TransferObject = {"5000", "2023", "1"};
    state.ResumeTiming();
    phone.Open("AllSignsScreen");
    installation.Draw();
  }
  state.SetLabel("target: 200 ms");
}
BENCHMARK(OpenAllSignsScreen)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valmora
