/*
 * Sends news through a real broker process, or in the launching intent, and follows it to the item
 * screen, the list and the history. Broker and application run outside the test's stepped time, so
 * the fixture waits for lines in the log rather than for a number of frames. The counts are taken
 * before the action that raises them, because the log keeps growing across restarts within a test.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "journeys/shell/shell_journey.h"
#include "platform/push/test_broker.h"
#include "shell/news/news_history.h"

namespace valmora {
namespace {

using Fields = QMap<QString, QString>;
using NotificationHistoryDBHelper::GetNotificationHistory;

// The English title contains the GUID, so a test can find message "a" on screen as "Title a".
Fields NewsFields(const QString& guid, const QString& body = "Body") {
  return {{"MessageType", "News"},
          {"MessageGUID", guid},
          {"NewsTitleEng", "Title " + guid},
          {"NewsTitleRus", "Тема"},
          {"NewsBodyEng", body},
          {"NewsBodyRus", "Текст"},
          {"NewsSentDate", "637505320200000000"}};
}

class News : public ShellJourney {
 protected:
  // Starts the application against the broker and returns once it has subscribed. The broker is
  // made on the first call and kept for later ones, so a restart meets the same broker with the
  // messages it holds.
  void LaunchWithBroker() {
    if (!broker_) {
      Show("");  // The broker's process needs Qt running.
      broker_.emplace();
    }
    // A restart adds to the lines of the earlier start, so two new ones are awaited, not two in
    // all.
    const int subscriptions = log.Count("Push: subscribed");
    LaunchAccepted({.broker_host = "127.0.0.1", .broker_port = broker_->Address().port});
    ASSERT_TRUE(WaitUntil([&] { return log.Count("Push: subscribed") == subscriptions + 2; }));
  }

  static QByteArray Json(const Fields& fields) {
    QJsonObject object;
    for (const auto& [key, value] : fields.asKeyValueRange()) object[key] = value;
    return QJsonDocument(object).toJson();
  }

  // Publishes and waits until the client logs the arrival, then gives the application two frames
  // to act on it. The count is read before publishing, since a quick arrival would otherwise be
  // taken for an old one and the wait would run out.
  void Deliver(const QByteArray& payload, const QString& topic = "/topics/androidnews") {
    const int seen = log.Count(", priority ");
    broker_->Publish(topic, payload);
    ASSERT_TRUE(WaitUntil([&] { return log.Count(", priority ") > seen; }));
    Step(2 * kFrame);
  }

  std::optional<TestBroker> broker_;
};

TEST_F(News, AMessageIsStoredOnceShownListedAndDeleted) {
  LaunchWithBroker();
  Deliver(Json(NewsFields("a")));
  ASSERT_EQ(SceneName(), "NotificationItemScene");
  EXPECT_TRUE(ShowsText("Title a") && ShowsText("Is received 05.03.2021 9:07"));
  // The same GUID with another body: the first version stays, so the screen still shows "Body".
  Deliver(Json(NewsFields("a", "Changed")));
  EXPECT_TRUE(ShowsText("Body"));
  Deliver(Json(NewsFields("b")));

  // Message "c" is published while the application is off, and must arrive once it subscribes
  // again.
  PowerOff();
  broker_->Publish("/topics/androidnews", Json(NewsFields("c")));
  LaunchWithBroker();
  ASSERT_TRUE(WaitUntil([&] { return ShowsText("Title c"); }));
  PressBack();
  ASSERT_EQ(SceneName(), "NotificationsScene");
  EXPECT_EQ(Get("List").Children().size(), 6);

  // Rejecting the warning keeps "b". The second round selects only "a" and "c"; had the first
  // selection been carried over, "b" would go as well and the history would be empty.
  for (const char* button : {"Edit", "Select Title b", "Delete", "DeleteWarning/Reject"}) Tap(button);
  for (const char* button : {"Edit", "Select Title a", "Select Title c", "Delete", "DeleteWarning/Accept"})
    Tap(button);
  EXPECT_TRUE(IsShown("Edit"));
  EXPECT_EQ(GetNotificationHistory().size(), 1u);
  EXPECT_FALSE(ShowsText("Title a"));
  Tap("Open Title b");
  EXPECT_TRUE(SceneName() == "NotificationItemScene" && ShowsText("Title b"));

  // An update message names its receiver by client id, and the matching client opens the store
  // page. The id itself must never appear in the log.
  Deliver(Json({{"MessageType", "Update"}, {"To", Preferences::GetString("PushClientId")}}),
          "/topics/androidupdate");
  EXPECT_TRUE(Host().opened_urls.value(0).startsWith("market://details?id="));
  EXPECT_EQ(log.Count(Preferences::GetString("PushClientId").toStdString()), 0);
}

TEST_F(News, BadMessagesAndADeadBrokerAreLoggedAndLoseNothing) {
  LaunchWithBroker();
  ExpectProblem("unbalanced tags");
  Deliver(Json(NewsFields("kept", "<b><size=900>open</i>")));
  // From here on no bad message may lead away from this scene, which the end of the test checks.
  Open("FirstScene");

  Fields undated = NewsFields("undated");
  undated.remove("NewsSentDate");
  Fields far_future = NewsFields("far");
  // The number still fits a signed 64-bit integer, so reading it succeeds and only its use as a
  // date can fail.
  far_future["NewsSentDate"] = "9000000000000000000";
  // In turn: JSON that is not an object, a byte that UTF-8 never contains, a missing date, a date
  // out of range, and a body of 1,048,576 characters. Each must add at least one problem to the
  // log.
  for (const QByteArray& payload : {QByteArray("[1]"), QByteArray("{\"a\":\"\xFF\"}"), Json(undated),
                                    Json(far_future), Json(NewsFields("long", QString(1 << 20, 'x')))}) {
    const auto problems = log.Problems().size();
    Deliver(payload);
    EXPECT_GT(log.Problems().size(), problems);
  }
  for (const char* part :
       {"refused", "Not exists keys", "AddNotification Exception", "fail add", "no connection"}) {
    ExpectProblem(part);
  }
  broker_->Kill();
  EXPECT_TRUE(WaitUntil([&] { return log.Count("no connection") > 0; }));
  EXPECT_EQ(SceneName(), "FirstScene");
  // Only "kept" is stored, despite its unbalanced tags.
  EXPECT_EQ(GetNotificationHistory().size(), 1u);
}

TEST_F(News, TheLaunchingIntentIsReadOnceAndOnlyWebLinksAreOffered) {
  LaunchAccepted({.extras = NewsFields("a", R"(<link="file:///etc/passwd">a local file</link>
                                              <link="https://tarvenna.example/news?a=1">a web page</link>)")});
  ASSERT_EQ(SceneName(), "NotificationItemScene");
  ExpectProblem("no web address: file:///etc/passwd");
  TapLink("file:///etc/passwd");
  EXPECT_FALSE(IsShown("LinkDialog"));
  TapLink("https://tarvenna.example/news?a=1");
  Tap("LinkDialog/Accept");
  EXPECT_EQ(Host().opened_urls, QStringList{"https://tarvenna.example/news?a=1"});

  Open("FirstScene");
  // Coming back from a pause reads the intent again. It must find it used up, which logs "Empty"
  // exactly once, and must not open the item a second time.
  Engine::Current().SetPaused(true);
  Engine::Current().SetPaused(false);
  Step(2 * kFrame);
  EXPECT_EQ(SceneName(), "FirstScene");
  EXPECT_EQ(log.Count("TryReadNewNotification. Empty"), 1);
}

TEST_F(News, ARowShowsTheFirstTwoLinesOfABodyWhole) {
  LaunchAccepted();
  using NotificationHistoryDBHelper::AddNotification;
  AddNotification("2", "", "Two", "", "One\nTwo", "637505320200000000");
  AddNotification("3", "", "Three", "", "One\nTwo\nThree", "637505320200000000");
  Open("NotificationsScene");
  const auto& two = Get<QQuickItem>("Preview Two");
  // The row is as high as the text inside it, so two lines are not cut. The three-line body below
  // must get the same height, which leaves its third line out.
  EXPECT_EQ(two.height(), two.childItems().front()->height());
  EXPECT_EQ(Get<QQuickItem>("Preview Three").height(), two.height());
}

}  // namespace
}  // namespace valmora
