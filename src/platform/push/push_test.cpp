/*
 * Checks payload reading and the loopback test directly, and the push client against a real broker
 * process. Starting the client twice within a test plays a restart of the application. Log lines
 * and received texts pile up over such restarts, so the expected counts and lists are totals for
 * the test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "platform/base/preferences.h"
#include "platform/base/text.h"
#include "platform/push/push_client.h"
#include "platform/push/test_broker.h"

namespace valmora {
namespace {

TEST(PushPayload, OnlyAJsonObjectOfTextsIsAccepted) {
  EXPECT_EQ(ReadPushPayload(R"({"a": "б", "c": ""})").Data, (PushData{{"a", "б"}, {"c", ""}}));
  // In turn: nothing, no JSON, an array, a number as value, a missing brace, a broken UTF-8
  // sequence, and a text of 1 MiB against the limit of 64 KiB.
  const QByteArray refused[] = {"",
                                "text",
                                "[]",
                                R"({"a": 1})",
                                R"({"a": "b")",
                                "{\"a\": \"\xC3\x28\"}",
                                R"({"a": ")" + QByteArray(1 << 20, 'x') + R"("})"};
  for (const QByteArray& payload : refused) {
    const PushMessage message = ReadPushPayload(payload);
    EXPECT_FALSE(message.Data || message.Error.isEmpty()) << payload.left(20).toStdString();
  }
}

TEST(BrokerAddress, OnlyThisDeviceIsLoopback) {
  for (const char* near : {"localhost", "127.0.0.2", "::1"})
    EXPECT_TRUE(BrokerAddress{near}.IsLoopback()) << near;
  // The first is a host name that merely begins like a loopback address.
  for (const char* far : {"127.0.0.1.example", "10.0.0.1", "2001:db8::1"}) {
    EXPECT_FALSE(BrokerAddress{far}.IsLoopback()) << far;
  }
}

class Push : public testing::Test {
 protected:
  // The members exist before SetUp runs, so the preferences are read again with the temporary
  // folder in place.
  void SetUp() override { Preferences::Reload(); }

  void StartClient(const BrokerAddress& address) {
    client_.reset();
    client_.emplace(address);
    QObject::connect(&*client_, &PushClient::MessageReceived, [this](const PushMessage& message) {
      // Messages arrive on the broker connection's thread; this holds the client to handing them
      // over.
      EXPECT_EQ(QThread::currentThread(), application_.thread());
      received_ << message.Data.value().at("n");
    });
    client_->Subscribe({"/news"});
  }

  bool Logged(const char* part, int times) {
    // At least this many lines are enough, whereas Received wants the exact list.
    return WaitUntil([&] { return log_.Count(part) >= times; });
  }

  bool Received(const QStringList& expected) {
    return WaitUntil([&] { return received_ == expected; });
  }

  int argc_ = 0;
  // Qt keeps a reference to argc, so argc_ is declared before the application and outlives it.
  QCoreApplication application_{argc_, nullptr};
  TemporaryWritableFolder writable_;
  LogCapture log_;
  QStringList received_;
  // Last, so that the client goes while the list, the log and the application still exist.
  std::optional<PushClient> client_;
};

TEST_F(Push, WhatIsSentWhileClosedArrivesOnceAtTheNextStart) {
  const TestBroker broker;
  StartClient(broker.Address());
  ASSERT_TRUE(Logged("subscribed", 1));
  // Nobody subscribed to this topic; if it came through, the list would begin with "0".
  broker.Publish("/other", R"({"n": "0"})");
  // The broker repeats a retained message at the second subscription. The client has to drop that
  // copy, or "1" would appear twice.
  broker.Publish("/news", R"({"n": "1"})", /*retained=*/true);
  ASSERT_TRUE(Received({"1"}));

  client_.reset();
  // Sent while no client is connected; the session kept under the stored client id holds it.
  broker.Publish("/news", R"({"n": "2"})");
  StartClient(broker.Address());
  ASSERT_TRUE(Logged("subscribed", 2));
  broker.Publish("/news", R"({"n": "3"})");
  EXPECT_TRUE(Received({"1", "2", "3"}));
}

TEST_F(Push, ABrokerThatStartsLateOrDiesIsFoundAgain) {
  TestBroker broker;
  // The constructor has started the broker already. Killing it leaves a known port where nothing
  // listens.
  broker.Kill();
  StartClient(broker.Address());
  for (const int round : {1, 2}) {
    // A run of failures is logged once, so the second line can come only after the connection of
    // round one was accepted and lost.
    ASSERT_TRUE(Logged("no connection", round));
    broker.Start();
    ASSERT_TRUE(Logged("subscribed", round));
    broker.Publish("/news", R"({"n": "1"})");
    // Round two expects "1" twice, as the list is not emptied between rounds.
    ASSERT_TRUE(Received(QStringList(round, "1")));
    broker.Kill();
  }
}

// 0.0.0.0 is no loopback address, yet a connection to it reaches this machine.
TEST_F(Push, BeyondLoopbackOnlyATrustedBrokerOfThatNameIsAccepted) {
  const std::string key = writable_.Path() / "key.pem";
  const std::string certificate = writable_.Path() / "certificate.pem";
  const auto accepted = [&](const char* certified_address, bool trusted) {
    const std::string command = Format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=broker -addext subjectAltName=IP:{0} "
        "-keyout {1} -out {2}",
        certified_address, key, certificate);
    EXPECT_EQ(RunToEnd("sh", {"-c", command}), 0);
    // OpenSSL takes its trusted certificates from this file, and an empty one trusts nobody.
    qputenv("SSL_CERT_FILE", trusted ? certificate.c_str() : "/dev/null");
    const TestBroker broker(Format("keyfile {0}\ncertfile {1}", key, certificate));
    const int lines_before = log_.Count("Push:");
    StartClient({"0.0.0.0", broker.Address().port});
    // Success and failure both log a line with this prefix, so either outcome ends the wait.
    EXPECT_TRUE(Logged("Push:", lines_before + 1));
    client_.reset();
    // The count covers the whole test, so the one accepted case has to come last.
    return log_.Count("subscribed") > 0;
  };
  EXPECT_FALSE(accepted("0.0.0.0", false));
  // The certificate is trusted but made out to another address, so only the check of the address
  // can refuse it.
  EXPECT_FALSE(accepted("192.0.2.1", true));
  EXPECT_TRUE(accepted("0.0.0.0", true));
}

}  // namespace
}  // namespace valmora
