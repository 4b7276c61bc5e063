/*
 * Stores, lists and deletes news in an SQLite file through one shared connection. An operation
 * first asks GetDbConnection, then does its work inside Guarded, which logs an exception and turns
 * it into an empty result. Writes also run in a transaction, so a throw while parsing or querying
 * leaves the transaction before Guarded catches it.
 */
#include "shell/news/news_history.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/database/db_converter.h"
#include "foundation/files/asset_path.h"
#include "platform/base/folders.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora::NotificationHistoryDBHelper {
namespace {

using Sqlite::Connection;

// What `work` gives; the empty result when it throws.
template <typename Work>
auto Guarded(const char* operation, Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::Error(Format("NotificationHistoryDBHelper {0} Exception: {1}", operation, error.what()));
    // Value-initialised: null for a pointer, false for a bool, empty for a vector or an optional;
    // for work that gives void it returns nothing.
    return decltype(work())();
  }
}

NotificationDbItem ReadItem(const Sqlite::Row& row) {
  const auto text = [&](const char* column) { return DbConverter::GetNullString(row[column]); };
  return {text("Guid"),     Ticks(row.Long("Date")), text("TitleRus"),
          text("TitleEng"), text("BodyRus"),         text("BodyEng")};
}

std::int64_t ParseSentDate(const QString& text) {
  bool is_integer = false;
  const Ticks date(text.toLongLong(&is_integer));
  // toLongLong gives 0 for empty text, for 1.5 and for numbers too large for 64 bits; is_integer
  // tells that from a real 0.
  if (!is_integer || date < Ticks::zero() || date >= kEndOfDates) {
    throw std::invalid_argument("The sent date is not a tick count within the years 1 to 9999");
  }
  return date.count();
}

}  // namespace

Connection* GetDbConnection() {
  static std::optional<Connection> connection;
  static std::filesystem::path folder;
  return Guarded("GetDbConnection", [] {
    // Opens again when the writable folder has changed, so the connection does not stay on a file
    // in the old one.
    if (!connection || folder != Folders::Writable()) {
      const auto path = AssetPath::GetAndroidFilePath(DBName);
      Log::Info("NotificationHistoryDBHelper. Connect to db: URI=file:" + path.string());
      // If opening throws, the optional is left empty and the next call tries again.
      connection.emplace(path, Connection::Access::ReadWrite);
      folder = Folders::Writable();
    }
    return &*connection;
  });
}

void CreateNotificationDbIfNotExists() {
  Guarded("CreateNotificationDbIfNotExists", [] { AssetPath::GetAndroidFilePath(DBName); });
}

std::vector<NotificationDbItem> GetNotificationHistory() {
  Connection* connection = GetDbConnection();
  if (!connection) return {};
  return Guarded("GetNotifications", [&] {
    std::vector<NotificationDbItem> items;
    for (const auto& row : connection->Query("SELECT * FROM Notifications")) items.push_back(ReadItem(row));
    // The sort is stable, so items with the same date stay in the order the query gave.
    std::ranges::stable_sort(items, std::greater(), &NotificationDbItem::Date);
    return items;
  });
}

std::optional<NotificationDbItem> GetNotificationByGuid(const QString& guid) {
  Connection* connection = GetDbConnection();
  if (!connection) return std::nullopt;
  return Guarded("GetNotification bu guid", [&]() -> std::optional<NotificationDbItem> {
    // The guid is bound as a value, so quotes in it stay plain text.
    const auto rows = connection->Query("SELECT * FROM Notifications WHERE Guid = ?", {guid});
    if (rows.empty()) return std::nullopt;
    return ReadItem(rows.front());
  });
}

bool AddNotification(const QString& guid, const QString& title_rus, const QString& title_eng,
                     const QString& body_rus, const QString& body_eng, const QString& sent_date) {
  Connection* connection = GetDbConnection();
  if (!connection) return false;
  return Guarded("AddNotification", [&] {
    connection->InTransaction([&] {
      // Values go in by position and must follow the table's column order, whereas ReadItem goes
      // by name. A refused date throws before the query runs.
      connection->Query("INSERT INTO Notifications VALUES (?, ?, ?, ?, ?, ?)",
                        {guid, ParseSentDate(sent_date), title_rus, title_eng, body_rus, body_eng});
    });
    return true;
  });
}

void RemoveNotifications(const std::vector<NotificationDbItem>& items) {
  Connection* connection = GetDbConnection();
  if (!connection) return;
  Guarded("RemoveNotifications", [&] {
    connection->InTransaction([&] {
      // One failed delete abandons the whole set; a Guid that matches no row changes nothing.
      for (const auto& item : items)
        connection->Query("DELETE FROM Notifications WHERE Guid = ?", {item.Guid});
    });
  });
}

}  // namespace valmora::NotificationHistoryDBHelper
