// Which camera the desktop has: the one named by --camera, else the first device, else a simulated one.
#pragma once

#include "platform/host/options.h"

namespace valmora {

class DesktopHost;

bool IsCameraSimulated(const HostOptions& options);

// The device or file of a camera that is not simulated.
QString CameraName(const HostOptions& options);

// Says in the status bar, while a camera is in use, that it is simulated.
void ShowCameraBanner(DesktopHost& host, bool in_use);

void DefineCameraService(DesktopHost& host);

}  // namespace valmora
