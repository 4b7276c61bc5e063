// The shell's screens: launch, the carousel and a long list of news. They need a display.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>

#include "bench/installation.h"
#include "shell/news/news_history.h"

namespace valmora {
namespace {

// From starting the program to the end of the first frame that Qt draws after the main screen has opened.
void LaunchToMainScreen(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const Installation installation;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
  for (auto _ : state) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    QElapsedTimer stopwatch;
    stopwatch.start();
    program.start((Folders::Installation() / "bin/valmora").c_str(),
                  {"--data", installation.folder.Path().c_str()});
    QByteArray log;
    const auto drawn = [&] {
      const qsizetype opened = log.indexOf("Scene: FirstScene");
      return opened >= 0 && log.indexOf("rendered", opened) >= 0;
    };
    while (!drawn() && program.waitForReadyRead()) log += program.readAll();
    state.SetIterationTime(stopwatch.nsecsElapsed() / 1e9);
    program.kill();
    program.waitForFinished();
    if (!drawn()) state.SkipWithError("the main screen was not drawn");
  }
  state.SetLabel("target: 1000 ms");
}
BENCHMARK(LaunchToMainScreen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Input, components and animators in one frame of a drag. Painting the pixels is the graphics driver's.
void CarouselFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  Phone& phone = installation.phone;
  const QPointF centre = phone.CentreOf("FrontNote");
  phone.Press(centre);
  int frame = 0;
  for (auto _ : state) {
    phone.MoveTo(centre + QPointF(120 * std::sin(++frame / 10.0), 0));
  }
  state.SetLabel("target: 4 ms");
}
BENCHMARK(CarouselFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

void OpenThousandNewsItems(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Installation installation;
  NotificationHistoryDBHelper::GetDbConnection()->RunScript(
      "WITH RECURSIVE item(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM item WHERE n < 1000) "
      "INSERT INTO Notifications SELECT n, 638000000000000000 + n, 'Новость ' || n, 'News ' || n, "
      "printf('%.500c', 'я'), replace(printf('%.40c', '*'), '*', 'Some <b>news</b>. ') FROM item");
  for (auto _ : state) {
    state.PauseTiming();
    installation.phone.Open("AppInfoScene");
    state.ResumeTiming();
    installation.phone.Open("NotificationsScene");
    installation.Draw();
  }
  if (!installation.phone.ShowsText("News 1000")) state.SkipWithError("the list was not shown");
  state.SetLabel("target: 300 ms");
}
BENCHMARK(OpenThousandNewsItems)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valmora
