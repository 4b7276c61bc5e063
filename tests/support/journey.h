// The fixture for journeys: the whole application on its real packaged data.
#pragma once

#include "support/stage.h"

namespace valmora {

// How the application is seen: a window, a language, day or night, and a display cut-out.
struct Look {
  const char* name;
  QSize window;
  bool russian;
  bool night;
  bool cut_out = false;
};

void PrintTo(const Look& look, std::ostream* out);

class Journey : public Stage {
 protected:
  ~Journey() override;

  // Starts the application as main() does, on an English device. Starting again is a restart: only the
  // writable folder is kept.
  void Launch(const HostOptions& options = {});
  void LaunchAt(const QString& scene) { Launch({.first_scene = scene}); }

  // Stored as the settings screen would; they show from the next scene on.
  static void SetRussian(bool russian);
  static void SetNight(bool night);

  // Saves the screen, once it has drawn, as screens/<prefix>-<look>-<name>.png in the build folder.
  void Capture(const QString& prefix, const Look& look, const QString& name);
};

}  // namespace valmora
