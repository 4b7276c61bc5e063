// The running application after its first run, for the benchmarks of screens. They need a display.
#pragma once

#include <benchmark/benchmark.h>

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

  TemporaryWritableFolder folder;
  Phone phone;
};

inline bool HasDisplay(benchmark::State& state) {
  const bool found = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!found) state.SkipWithError("no display: run it under xvfb-run");
  return found;
}

}  // namespace valmora
