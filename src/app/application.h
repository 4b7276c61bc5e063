// Wires the screens to the engine and the host.
#pragma once

#include "platform/host/options.h"

namespace valmora::Application {

// The language of the host's own notices and speech follows the application's.
bool SpeaksRussian();

// Call once the engine and the host exist. The first scene opens with the first frame.
void Start(const HostOptions& options);

}  // namespace valmora::Application
