/*
 * Runs the news store against a real database file in a temporary folder. The fixture sets up the
 * folder and captures the log for each test; since GetDbConnection compares folders, its kept
 * connection moves along. StoredGuids joins the Guids as listed, so a single string shows both
 * content and order.
 */
#include "shell/news/news_history.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/fixtures.h"

namespace valmora {
namespace {

using namespace NotificationHistoryDBHelper;

bool Add(const QString& guid, const QString& date) {
  return AddNotification(guid, "т", "t", "б", "it's", date);
}

QString StoredGuids() {
  QString guids;
  for (const auto& item : GetNotificationHistory()) guids += item.Guid;
  return guids;
}

class NewsHistory : public testing::Test {
 protected:
  TemporaryWritableFolder writable_;
  LogCapture log_;
};

TEST_F(NewsHistory, ListsNewestFirstAndDeletesWhatIsGiven) {
  // b is one tick newer than the other two; c and a share a date and keep the order they were
  // added in.
  ASSERT_TRUE(Add("c", "637505320200000000") && Add("b", "637505320200000001") &&
              Add("a", "637505320200000000"));
  EXPECT_EQ(StoredGuids(), "bca");
  const NotificationDbItem item = GetNotificationByGuid("a").value();
  EXPECT_EQ(item.BodyEng, "it's");
  EXPECT_EQ(ToDateTime(item.Date), QDateTime({2021, 3, 5}, {9, 7}, Qt::UTC));
  // Pasted into the SQL text, this would match every row; bound as a value, it matches none.
  EXPECT_FALSE(GetNotificationByGuid("' OR ''='"));

  RemoveNotifications({item, {.Guid = "b"}});
  EXPECT_EQ(StoredGuids(), "c");
  EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(NewsHistory, RefusesWhatIsNoDate) {
  // 3155378976000000000 is the first tick past the year 9999, and the last value does not fit in
  // 64 bits.
  for (const char* date : {"", "today", "1.5", "-1", "3155378976000000000", "99999999999999999999"}) {
    EXPECT_FALSE(Add("bad", date)) << date;
  }
  EXPECT_EQ(log_.Count("NotificationHistoryDBHelper AddNotification Exception: "), 6);
  EXPECT_TRUE(Add("a", "0") && Add("z", "3155378975999999999"));
  EXPECT_EQ(StoredGuids(), "za");
}

TEST_F(NewsHistory, ALockedFileLosesNothing) {
  ASSERT_TRUE(Add("a", "1"));
  {
    // A reader lets the change begin and makes only its commit fail.
    Sqlite::Connection other(writable_.Path() / DBName, Sqlite::Connection::Access::ReadWrite);
    other.RunScript("BEGIN; SELECT * FROM Notifications");
    EXPECT_FALSE(Add("b", "2"));
    RemoveNotifications({{.Guid = "a"}});
    EXPECT_EQ(log_.Count("database is locked"), 2);
  }
  // With the reader gone, the same connection can write again.
  EXPECT_TRUE(Add("c", "3"));
  EXPECT_EQ(StoredGuids(), "ca");
}

TEST_F(NewsHistory, ADamagedFileGivesEmptyResultsAndIsLeftAlone) {
  WriteFile(writable_.Path() / DBName, std::string(500, 'x'));
  EXPECT_EQ(StoredGuids(), "");
  EXPECT_FALSE(Add("a", "1") || GetNotificationByGuid("a"));
  // Three operations, one problem each: Add gives false, so the || goes on to the lookup.
  EXPECT_EQ(log_.Problems().size(), 3u);
  EXPECT_EQ(std::filesystem::file_size(writable_.Path() / DBName), 500u);
}

}  // namespace
}  // namespace valmora
