/*
 * Carries a push message from the subscription to the screen it opens. MessageReceived logs the
 * message and goes by its type: an update opens the store page, while news is looked up in the
 * database, saved if it is new, and shown on its own screen by way of CurrentNotificationItem.
 * PushRegistration uses the same keys and functions for messages that arrive as intent extras.
 * Those extras are removed as they are read, so that one message is not handled twice.
 */
#include "shell/news/push_listener.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/device/bridge.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/widgets/rich_text.h"
#include "platform/push/push_client.h"
#include "shell/links/open_link_warning_controller.h"

namespace valmora::PushListener {
namespace {

constexpr int kLongestLoggedText = 200;

// A sender's text for the log: short, on one line, and without the registration token.
QString Loggable(QString text, const PushMessage& message) {
  // Replaced before the cut, since a token cut off at the 200th character would no longer match
  // and part of it would stay. An empty token is skipped because replacing an empty string inserts
  // the marker around every character.
  if (!message.To.isEmpty()) text.replace(message.To, "<token>");
  text.truncate(kLongestLoggedText);
  // A line break is not printable, so "a\nb" is logged as "a b".
  std::ranges::replace_if(
      text, [](QChar c) { return !c.isPrint(); }, QChar(' '));
  return text;
}

void Dump(const PushMessage& message) {
  const auto shown = [&](const QString& text) { return Loggable(text, message); };
  if (!message.Error.isEmpty()) Log::Warning("Push message refused: " + message.Error.toStdString());

  QString dump = QString("Push message %1, priority %2").arg(message.MessageId).arg(message.Priority);
  dump += ", from " + shown(message.From) + ", raw data: " + shown(QString::fromUtf8(message.RawData));
  if (message.Data) {
    dump += QString("\n  %1 entries").arg(message.Data->size());
    int index = 0;
    for (const auto& [key, value] : *message.Data) {
      // The three values go into a single arg call, so a "%1" inside a key or value stays as it
      // is; chained calls would substitute into it.
      dump += QString("\n  %1: %2 = %3").arg(QString::number(index++), shown(key), shown(value));
    }
  }
  Log::Info(dump.toStdString());
}

}  // namespace

void SubscribePush() {
  PushClient& client = PushClient::Instance();
  // Without this check a second call would connect the handlers again, and each message would be
  // handled twice.
  if (client.IsSubscribed()) return;
  client.Subscribe({"/topics/androidnews", "/topics/androidupdate"});
  QObject::connect(&client, &PushClient::TokenReceived, TokenRec);
  QObject::connect(&client, &PushClient::MessageReceived, [&client](const PushMessage& message) {
    Guarded(&client, [&] { MessageReceived(message); });
  });
}

void TokenRec(const QString& /*token*/) { Log::Info("Push: registered"); }

void MessageReceived(const PushMessage& message) {
  Dump(message);
  if (!message.Data || !message.Data->contains(MessageTypeKey)) return;
  const QString& type = message.Data->at(MessageTypeKey);
  if (type == MessageTypeUpdate) {
    OpenApplicationStore();
  } else if (type == MessageTypeNews) {
    TryReadNewsAndOpen(*message.Data);
  } else {
    return;
  }
  // Reached only after a known type. The intent may carry the same message as extras, which the
  // next resume would otherwise handle again.
  ClearAppExtraOnAndroid();
}

void TryReadNewsAndOpen(const PushData& data) {
  if (!data.contains(MessageGuidKey)) return;
  auto item = LoadNotificationFromDb(data.at(MessageGuidKey));
  // A known identifier skips the save, so a repeated message just opens the stored item.
  if (!item) item = TrySaveNotificationByNotificationData(data);
  if (!item) return;
  CurrentNotificationItem::CurrentNotificationDbItem = item;
  SceneManager::LoadScene("NotificationItemScene");
}

std::optional<NotificationDbItem> TrySaveNotificationByNotificationData(const PushData& data) {
  const std::string operation = "TrySaveNotificationByNotificationData";
  const auto fail = [&](const char* reason) {
    Log::Warning(operation + ". " + reason);
    return std::nullopt;
  };
  Log::Info(operation);
  // The at() calls below rely on this check for their keys. A value may still be empty.
  if (!std::ranges::all_of(kNewsKeys, [&](const char* key) { return data.contains(key); })) {
    return fail("Not exists keys");
  }
  if (!NotificationHistoryDBHelper::AddNotification(data.at(MessageGuidKey), data.at(NewsTitleRusKey),
                                                    data.at(NewsTitleEngKey), data.at(NewsBodyRusKey),
                                                    data.at(NewsBodyEngKey), data.at(NewsSentDateKey))) {
    return fail("fail add to db");
  }
  // Reads the record back, so the caller gets the same form as for an item that was stored
  // earlier.
  auto item = LoadNotificationFromDb(data.at(MessageGuidKey));
  if (!item) return fail("fail load from db after save");
  // Unbalanced tags only cause a warning: the item is already stored and is still returned.
  if (!RichText::IsBalanced(item->BodyRus) || !RichText::IsBalanced(item->BodyEng)) {
    Log::Warning("The body of a news item has unbalanced tags");
  }
  return item;
}

std::optional<NotificationDbItem> LoadNotificationFromDb(const QString& guid) {
  return NotificationHistoryDBHelper::GetNotificationByGuid(guid);
}

void OpenApplicationStore() { URLHelper::Open(Addresses::kStorePage); }

std::optional<QString> TakeIntentExtra(const QString& key) {
  const auto intent = Bridge::Activity().Call<HostObject>("getIntent");
  // Tells an absent extra, which gives nothing, from one that is present with an empty value.
  if (!intent.Call<bool>("hasExtra", key)) return std::nullopt;
  const auto value = intent.Call<QString>("getStringExtra", key);
  intent.Call("removeExtra", key);
  return value;
}

// Uses TakeIntentExtra for the removal alone and drops the values. The type is not among
// kNewsKeys, so it is removed separately.
void ClearAppExtraOnAndroid() {
  TakeIntentExtra(MessageTypeKey);
  for (const char* key : kNewsKeys) TakeIntentExtra(key);
}

}  // namespace valmora::PushListener
