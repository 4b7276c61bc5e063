// The push-messaging client: topics in, messages out, all on the main thread.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/push/broker_address.h"
#include "platform/push/push_message.h"

namespace valmora {

class MqttSubscription;

class PushClient : public QObject {
  Q_OBJECT

 public:
  enum class Status { Available, NoBroker };

  // The application makes the one client; without a broker it is not available.
  explicit PushClient(std::optional<BrokerAddress> broker, QObject* parent = nullptr);
  ~PushClient() override;

  // Throws when there is none.
  static PushClient& Instance();

  // Calls `done` later, unless `context` has gone.
  void CheckDependencies(QObject* context, std::function<void(Status)> done) const;

  // A desktop has no such permission to ask for.
  void RequestPermission() const;

  // Connects, and reconnects whenever the connection is lost. Replaces an earlier subscription.
  void Subscribe(std::vector<std::string> topics);
  bool IsSubscribed() const { return subscription_ != nullptr; }

 signals:
  // The token is this installation's client id: random, and the same at every start.
  void TokenReceived(const QString& token);
  void MessageReceived(const valmora::PushMessage& message);

 private:
  // Emits what the subscription's thread has received, on the main thread.
  Q_INVOKABLE void HandOverReceived();

  std::optional<BrokerAddress> broker_;
  // Messages cross to the main thread under a lock of ours. Qt's event queue would carry them safely too, but
  // behind a lock that ThreadSanitizer cannot see.
  std::mutex received_mutex_;
  std::deque<PushMessage> received_;
  std::unique_ptr<MqttSubscription> subscription_;  // last, so that its thread ends first
};

}  // namespace valmora
