// Runtime permissions and the application's page in the system settings.
#pragma once

#include <QStringList>

#include "platform/engine/device/bridge.h"
#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"

namespace valmora {

enum class AndroidPermission { Camera, Files };
enum class AndroidFeature { Camera };
enum class PermissionState { Null, Accepted, NotAccepted, NotPossible };

using PermissionCallback = std::function<void(PermissionState)>;

// Asks the permission plug-in, which answers with a message to this component's node.
class PermissionProvider : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Component::Component;

  static inline Event<PermissionState> OnReceivePermission;

  // The callback listens for as long as this component lives.
  void VerifyPermission(PermissionCallback callback, const QStringList& permissions);

  Q_INVOKABLE void OnAccept(const QString& code) { Answer(code, PermissionState::Accepted); }
  Q_INVOKABLE void OnNotAccept(const QString& code) { Answer(code, PermissionState::NotAccepted); }
  Q_INVOKABLE void OnNotPossible(const QString& code) { Answer(code, PermissionState::NotPossible); }

 private:
  static void Answer(const QString& code, PermissionState state);
};

// Asks the runtime-permission plug-in, which answers at once.
class AndroidHostPermissionProvider : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Component::Component;

  void RequestPermission(const QString& permission, const PermissionCallback& callback);
};

// Marks the node through which a phone host restarts the application.
class AndroidResetAppHelper : public Component {
  Q_OBJECT
  QML_ELEMENT
};

// Asks the user if the system requires it, and returns with the answer.
Bridge::Permission RequestRuntimePermission(const QString& permission);

namespace AndroidPermissionHelper {

int GetSDKLevel();
// From that version on, permissions are asked for at run time.
bool IsAndroidMOrLater();

void OpenAppSettings();

QStringList GetAndroidPermissionConstants(AndroidPermission permission);
PermissionState GetPermissionState(AndroidPermission permission);
void RequestPermission(PermissionProvider& provider, const PermissionCallback& callback,
                       AndroidPermission permission);

QString GetAndroidFeatureConstant(AndroidFeature feature);
bool IsDeviceHaveFeature(AndroidFeature feature);

}  // namespace AndroidPermissionHelper
}  // namespace valmora
