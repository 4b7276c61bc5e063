// What the application does with a push message: news is stored and shown, an update opens the store.
#pragma once

#include <array>

#include "platform/push/push_message.h"
#include "shell/news/news_history.h"

namespace valmora::PushListener {

inline constexpr char MessageTypeKey[] = "MessageType";
inline constexpr char MessageTypeNews[] = "News";
inline constexpr char MessageTypeUpdate[] = "Update";

inline constexpr char MessageGuidKey[] = "MessageGUID";
inline constexpr char NewsTitleRusKey[] = "NewsTitleRus";
inline constexpr char NewsTitleEngKey[] = "NewsTitleEng";
inline constexpr char NewsBodyRusKey[] = "NewsBodyRus";
inline constexpr char NewsBodyEngKey[] = "NewsBodyEng";
inline constexpr char NewsSentDateKey[] = "NewsSentDate";
inline constexpr std::array kNewsKeys{MessageGuidKey, NewsTitleRusKey, NewsTitleEngKey,
                                      NewsBodyRusKey, NewsBodyEngKey,  NewsSentDateKey};

// Only the first call subscribes.
void SubscribePush();

// The token is a secret, and stays out of the log.
void TokenRec(const QString& token);
void MessageReceived(const PushMessage& message);

// Shows the news item, storing it first unless its identifier is known.
void TryReadNewsAndOpen(const PushData& data);
std::optional<NotificationDbItem> TrySaveNotificationByNotificationData(const PushData& data);
std::optional<NotificationDbItem> LoadNotificationFromDb(const QString& guid);

void OpenApplicationStore();

// Gives an extra of the launching intent and removes it, so that it is handled once.
std::optional<QString> TakeIntentExtra(const QString& key);
void ClearAppExtraOnAndroid();

}  // namespace valmora::PushListener
