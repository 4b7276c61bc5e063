// The running application after its first run, for the benchmarks of screens. They need a display.
#pragma once

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QQuickWindow>

#include "app/application.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "support/fixtures.h"
#include "support/phone.h"

namespace valmora {

struct Installation {
  explicit Installation(const HostOptions& options = {}) {
    Log::SetThreshold(Log::Level::Error);
    Preferences::Reload();
    Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
    phone.PowerOn(options, Application::SpeaksRussian);
    Application::Start(options);
    phone.Step(200ms);
    phone.Grab();
  }

  // Draws a frame in the real window. Phone::Grab of a hidden one sets up the graphics anew each time,
  // with every shader and texture.
  static void Draw() {
    QQuickWindow& window = Engine::Current().Window();
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.show();
    window.update();
    loop.exec();
  }

  TemporaryWritableFolder folder;
  Phone phone;
};

inline bool HasDisplay(benchmark::State& state) {
  const bool found = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!found) state.SkipWithError("no display: run it under xvfb-run");
  return found;
}

}  // namespace valmora
