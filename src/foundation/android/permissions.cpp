/*
 * Asks for Android permissions in two ways and reads device facts through the Java bridge. A
 * PermissionProvider request goes out with a request code and its node's name, and the later
 * message comes back through Answer, which raises a static event shared by all providers.
 * AndroidHostPermissionProvider gets its result from the call itself and runs the callback before
 * it returns. The helpers translate the enums into Android's names and treat permissions as
 * granted where the system does not ask at run time.
 */
#include "foundation/android/permissions.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

constexpr int kRequestCode = 1001;
// SDK 22 is Android 5.1. Run-time requests came with SDK 23, so 23 is the first level that
// IsAndroidMOrLater accepts.
constexpr int kLastSdkWithoutRuntimePermissions = 22;
constexpr int kNewTaskFlag = 0x10000000;
constexpr int kPermissionGranted = 0;

}  // namespace

void PermissionProvider::VerifyPermission(PermissionCallback callback, const QStringList& permissions) {
  // Subscribing comes before the call so that even an immediate answer finds its listener. The
  // event is static, so the callback also hears answers meant for other living providers.
  OnReceivePermission.Subscribe(this, std::move(callback));
  Bridge::Class(Bridge::kPermissionPlugin)
      .Call("verifyPermissions", GetNode()->objectName(), kRequestCode, permissions);
}

void PermissionProvider::Answer(const QString& code, PermissionState state) {
  // The code returns as text, so it is compared with "1001"; a message with another code is
  // ignored.
  if (code == QString::number(kRequestCode)) OnReceivePermission.Raise(state);
}

void AndroidHostPermissionProvider::RequestPermission(const QString& permission,
                                                      const PermissionCallback& callback) {
  // In the order of Bridge::Permission.
  constexpr std::pair<const char*, PermissionState> kAnswers[] = {
      {"Denied", PermissionState::NotPossible},
      {"Granted", PermissionState::Accepted},
      {"ShouldAsk", PermissionState::NotAccepted}};
  Log::Info("RequestPermission: " + permission.toStdString());
  // The answer's number is the index into the table: 0 gives NotPossible, 1 Accepted and 2
  // NotAccepted. A new value in Bridge::Permission needs its row here at the same position.
  const auto [name, state] = kAnswers[static_cast<int>(RequestRuntimePermission(permission))];
  Log::Info(Format("RequestPermission result: {0}", name));
  callback(state);
}

Bridge::Permission RequestRuntimePermission(const QString& permission) {
  return static_cast<Bridge::Permission>(
      Bridge::Class(Bridge::kRuntimePermissions).Call<int>("requestPermission", permission));
}

namespace AndroidPermissionHelper {

int GetSDKLevel() { return Bridge::Class("android.os.Build$VERSION").Get<int>("SDK_INT"); }

bool IsAndroidMOrLater() { return GetSDKLevel() > kLastSdkWithoutRuntimePermissions; }

void OpenAppSettings() {
  const HostObject activity = Bridge::Activity();
  const auto package = activity.Call<QString>("getPackageName");
  // Gives "package:" followed by the application's package name, the form in which the settings
  // page expects its subject. The null last argument is the URI's fragment.
  const auto uri =
      Bridge::Class("android.net.Uri").Call<HostObject>("fromParts", "package", package, QVariant());
  const HostObject intent =
      Bridge::New("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
  intent.Call("addCategory", "android.intent.category.DEFAULT");
  intent.Call("setFlags", kNewTaskFlag);
  activity.Call("startActivity", intent);
}

QStringList GetAndroidPermissionConstants(AndroidPermission permission) {
  switch (permission) {
    case AndroidPermission::Camera:
      return {"android.permission.CAMERA"};
    case AndroidPermission::Files:
      return {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"};
  }
  // An empty list means there is nothing to ask for: RequestPermission then sends no request and
  // does not run the callback.
  return {};
}

PermissionState GetPermissionState(AndroidPermission permission) {
  Log::Info(Format("GetPermissionState: {0}", permission == AndroidPermission::Camera ? "Camera" : "Files"));
  if (!IsAndroidMOrLater()) return PermissionState::Accepted;
  for (const QString& constant : GetAndroidPermissionConstants(permission)) {
    // One missing constant is enough to refuse, so Files counts as accepted only with both reading
    // and writing granted.
    if (Bridge::Activity().Call<int>("checkSelfPermission", constant) != kPermissionGranted) {
      return PermissionState::NotAccepted;
    }
  }
  return PermissionState::Accepted;
}

void RequestPermission(PermissionProvider& provider, const PermissionCallback& callback,
                       AndroidPermission permission) {
  // Here the callback runs before the function returns, while on newer systems it waits for the
  // plug-in's message. Callers must cope with both orders.
  if (!IsAndroidMOrLater()) return callback(PermissionState::Accepted);
  const QStringList constants = GetAndroidPermissionConstants(permission);
  if (!constants.isEmpty()) provider.VerifyPermission(callback, constants);
}

QString GetAndroidFeatureConstant(AndroidFeature feature) {
  return feature == AndroidFeature::Camera ? "android.hardware.camera" : "";
}

bool IsDeviceHaveFeature(AndroidFeature feature) {
  const auto packages = Bridge::Activity().Call<HostObject>("getPackageManager");
  return packages.Call<bool>("hasSystemFeature", GetAndroidFeatureConstant(feature));
}

}  // namespace AndroidPermissionHelper
}  // namespace valmora
