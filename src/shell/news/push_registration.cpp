/*
 * Keeps one push component alive across scenes and acts on messages found in the intent. Start has
 * the client check its dependencies, and if they are available InitializePush asks for permission,
 * subscribes and creates the news database. Start and each resume also look for extras: an update
 * opens the store, and news goes on to PushListener.
 */
#include "shell/news/push_registration.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/push/push_client.h"
#include "shell/news/push_listener.h"

namespace valmora {

void PushRegistration::Awake() {
  // instance_ is a QPointer and turns null once its object is gone, so a later component can then
  // take over.
  if (instance_) return SceneManager::Destroy(GetNode());
  instance_ = this;
  SceneManager::DontDestroyOnLoad(GetNode());
}

void PushRegistration::Start() {
  PushClient::Instance().CheckDependencies(this, [this](PushClient::Status status) {
    if (status == PushClient::Status::Available) return Guarded(this, InitializePush);
    Log::Error(Format("Could not resolve the push client's dependencies: {0} (no broker is set)",
                      static_cast<int>(status)));
  });
  // Stands outside the callback, so a message in the intent is handled even when the push client
  // is unavailable.
  TryReadNewNotificationOnAndroid();
}

void PushRegistration::OnApplicationPause(bool paused) {
  Log::Info(paused ? "Application Paused" : "Application Resumed");
  if (!paused) TryReadNewNotificationOnAndroid();
}

void PushRegistration::InitializePush() {
  PushClient::Instance().RequestPermission();
  PushListener::SubscribePush();
  NotificationHistoryDBHelper::CreateNotificationDbIfNotExists();
}

void PushRegistration::TryReadNewNotificationOnAndroid() {
  using namespace PushListener;
  // Taking the type also removes it, so the next resume stops at the check below.
  const std::optional<QString> type = TakeIntentExtra(MessageTypeKey);
  if (!type) return Log::Info("TryReadNewNotification. Empty");
  Log::Info("TryReadNewNotification. messageType = " + type->toStdString());
  if (type == MessageTypeUpdate) return OpenApplicationStore();
  if (type != MessageTypeNews) return;

  PushData data;
  for (const char* key : kNewsKeys) {
    // Absent keys stay out of the map, which lets the check before saving notice them.
    if (const auto value = TakeIntentExtra(key)) data[key] = *value;
  }
  Log::Info(Format("TryReadNewNotification. News tags count = {0}", data.size()));
  TryReadNewsAndOpen(data);
}

}  // namespace valmora
