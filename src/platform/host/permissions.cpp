/*
 * Answers the application's permission questions through two bridge classes: one returns a state
 * at once, the other sends its verdict later as a scene message. Both rest on StateOf, which reads
 * the host's current camera permission and grants everything else.
 */
#include "platform/host/permissions.h"

#include <QFileInfo>

#include "platform/engine/scene/scene_manager.h"
#include "platform/host/desktop_host.h"

namespace valmora {

using Bridge::Permission;

namespace {

// Arguments: the object to answer, the request code and the permissions.
void Verify(DesktopHost& host, const QVariantList& arguments) {
  // Stands when the list is empty or all of it is granted.
  const char* answer = "OnAccept";
  for (const QString& permission : arguments.value(2).toStringList()) {
    if (StateOf(host, permission) == Permission::ShouldAsk) answer = "OnNotAccept";
    if (StateOf(host, permission) == Permission::Denied) answer = "OnNotPossible";
  }
  // Queued, so the answer arrives from the event loop after this call has returned. The lambda
  // therefore holds its own copy of the arguments.
  QMetaObject::invokeMethod(
      &host,
      [=] {
        SceneManager::SendMessage(arguments.value(0).toString(), answer, arguments.value(1).toString());
      },
      Qt::QueuedConnection);
}

}  // namespace

Permission SystemCameraPermission(const QString& camera) {
  const QFileInfo device(camera);
  // A source that is no existing path counts as granted.
  return device.exists() && !device.isReadable() ? Permission::Denied : Permission::Granted;
}

Permission StateOf(const DesktopHost& host, const QString& permission) {
  return permission == "android.permission.CAMERA" ? host.CameraPermission : Permission::Granted;
}

void DefinePermissionPlugins(DesktopHost& host) {
  const auto request = [&host](const QVariantList& arguments) {
    return static_cast<int>(StateOf(host, arguments.value(0).toString()));
  };
  Bridge::DefineClass({Bridge::kRuntimePermissions, {{"requestPermission", request}}});
  // std::ref binds the host itself, not a copy, so the host must outlive the calls.
  Bridge::DefineClass({Bridge::kPermissionPlugin,
                       {{"verifyPermissions", Bridge::Procedure(std::bind_front(Verify, std::ref(host)))}}});
}

}  // namespace valmora
