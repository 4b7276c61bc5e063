// The news kept on the device. Every operation logs its own errors and then gives an empty result.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "foundation/database/sqlite.h"
#include "shell/common/dates.h"

namespace valmora {

struct NotificationDbItem {
  QString Guid;
  Ticks Date{};  // when it was sent
  QString TitleRus;
  QString TitleEng;
  QString BodyRus;
  QString BodyEng;
};

// The item that the news detail screen shows.
namespace CurrentNotificationItem {
inline std::optional<NotificationDbItem> CurrentNotificationDbItem;
}

namespace NotificationHistoryDBHelper {

inline constexpr char DBName[] = "notificationhistory.db";

// Newest first.
std::vector<NotificationDbItem> GetNotificationHistory();

std::optional<NotificationDbItem> GetNotificationByGuid(const QString& guid);

// `sent_date` is the decimal digits of a tick count within the years 1 to 9999. True when stored.
bool AddNotification(const QString& guid, const QString& title_rus, const QString& title_eng,
                     const QString& body_rus, const QString& body_eng, const QString& sent_date);

// All of them, or none.
void RemoveNotifications(const std::vector<NotificationDbItem>& items);

void CreateNotificationDbIfNotExists();

// Opened by the first call and kept; null on failure. Main thread only.
Sqlite::Connection* GetDbConnection();

}  // namespace NotificationHistoryDBHelper
}  // namespace valmora
