// The camera screens, and a screen that is left alone.
#include <unistd.h>

#include <QProcess>
#include <fstream>
#include <thread>

#include "bench/installation.h"
#include "platform/tracker/view/camera_view.h"
#include "recognition/screens/screen_reader/accessibility_scenes.h"
#include "support/speech_service.h"

namespace valmora {
namespace {

void TrackerReadyAfterSceneOpens(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation({.first_scene = "SettingsScene"});
  Phone& phone = installation.phone;
  for (auto _ : state) {
    phone.Open("DetectScene");
    while (!phone.The<CameraView>().Session()->IsReady()) std::this_thread::sleep_for(1ms);
    state.PauseTiming();
    phone.Open("SettingsScene");
    state.ResumeTiming();
  }
  state.SetLabel("target: 300 ms");
}
BENCHMARK(TrackerReadyAfterSceneOpens)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// How long the main thread takes to hand the words on: to a speech service of its own (0), to one that takes
// the connection and never answers (1), or to the packaged clip in their place. With 1 the screen-reader mode
// opens too, which a silent service once held for ever.
void FoundNoteToSpeech(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  SpeechService service;
  const bool silent = state.range(0) == 1;
  state.counters["service"] = (silent ? service.ListenSilently() : service.Start()) ? 1 : 0;
  Installation installation({.screen_reader = true});
  auto& scene = installation.phone.The<AccessibilityDetectSceneController>();
  bool odd = false;
  for (auto _ : state) {
    scene.OnBnkNominalFound((odd = !odd) ? Nominal::Bnk50 : Nominal::Bnk200, Modification::Year1997);
  }
  state.SetLabel(silent ? "silent service; target: 300 ms" : "target: 300 ms");
}
BENCHMARK(FoundNoteToSpeech)->Arg(0)->Arg(1)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

double ProcessorSeconds(qint64 process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/stat");
  std::string skipped;
  for (int field = 0; field < 13; ++field) status >> skipped;
  double user = 0;
  double system = 0;
  status >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void IdleMainScreen(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  constexpr auto kWatched = 5s;
  const Installation installation;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start((Folders::Installation() / "bin/valmora").c_str(),
                {"--data", installation.folder.Path().c_str()});
  program.waitForFinished(4s / 1ms);
  program.readAllStandardError();

  const double before = ProcessorSeconds(program.processId());
  for (auto _ : state) program.waitForFinished(kWatched / 1ms);
  state.counters["core_percent"] = (ProcessorSeconds(program.processId()) - before) * 100 / kWatched.count();
  state.counters["redraws"] = static_cast<double>(program.readAllStandardError().count("rendered"));
  program.kill();
  program.waitForFinished();
  state.SetLabel("target: 3 % of a core, and no redraw but the status bar's minute");
}
BENCHMARK(IdleMainScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace valmora
