/*
 * Carries messages from the subscription's thread to the thread of this object: the deliver
 * callback queues them in received_ and posts HandOverReceived, which emits them in order. The
 * client id kept in the preferences serves as both the token and the broker's session name.
 */
#include "platform/push/push_client.h"

#include <QUuid>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/push/mqtt_subscription.h"

namespace valmora {
namespace {

PushClient* instance = nullptr;

QString ClientId() {
  constexpr char kKey[] = "PushClientId";
  QString id = Preferences::GetString(kKey);
  if (id.isEmpty()) {
    // Stored at once, so that the next start finds the same session at the broker.
    id = QUuid::createUuid().toString(QUuid::Id128);
    Preferences::SetString(kKey, id);
  }
  return id;
}

}  // namespace

PushClient::PushClient(std::optional<BrokerAddress> broker, QObject* parent)
    : QObject(parent), broker_(std::move(broker)) {
  instance = this;
}

PushClient::~PushClient() {
  // A newer client may have taken the place, and must keep it.
  if (instance == this) instance = nullptr;
}

PushClient& PushClient::Instance() {
  if (!instance) throw std::logic_error("There is no push client");
  return *instance;
}

void PushClient::CheckDependencies(QObject* context, std::function<void(Status)> done) const {
  // Tells whether a broker is configured, not whether it can be reached.
  const Status status = broker_ ? Status::Available : Status::NoBroker;
  QMetaObject::invokeMethod(
      context, [done = std::move(done), status] { done(status); }, Qt::QueuedConnection);
}

void PushClient::RequestPermission() const { Log::Info("Push: notifications are permitted"); }

void PushClient::Subscribe(std::vector<std::string> topics) {
  if (!broker_) return;
  const QString token = ClientId();
  // Queued, so the signal comes only after Subscribe has returned.
  QMetaObject::invokeMethod(
      this, [this, token] { emit TokenReceived(token); }, Qt::QueuedConnection);

  const auto deliver = [this, token](PushMessage message) {
    message.To = token;
    {
      const std::scoped_lock lock(received_mutex_);
      received_.push_back(std::move(message));
    }
    QMetaObject::invokeMethod(this, "HandOverReceived", Qt::QueuedConnection);
  };
  // The old connection must end first: a broker drops a client when another connects under the
  // same id.
  subscription_.reset();
  subscription_ =
      std::make_unique<MqttSubscription>(*broker_, token.toStdString(), std::move(topics), deliver);
}

void PushClient::HandOverReceived() {
  std::deque<PushMessage> received;
  {
    const std::scoped_lock lock(received_mutex_);
    // Emitting after the lock is released lets a slot call Subscribe, which joins a thread that
    // may be waiting for this lock. The first call takes all that is queued, so a later one may
    // find nothing.
    received.swap(received_);
  }
  for (const PushMessage& message : received) emit MessageReceived(message);
}

}  // namespace valmora
