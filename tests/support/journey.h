// The fixture for journeys: the whole application on its real packaged data.
#pragma once

#include "support/stage.h"

namespace valmora {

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
};

}  // namespace valmora
