// The desktop's answers about permissions. Only the camera can be withheld.
#pragma once

#include <QString>

#include "platform/engine/device/bridge.h"

namespace valmora {

class DesktopHost;

// Denied when the camera is a device that this user may not open.
Bridge::Permission SystemCameraPermission(const QString& camera);

Bridge::Permission StateOf(const DesktopHost& host, const QString& permission);

void DefinePermissionPlugins(DesktopHost& host);

}  // namespace valmora
