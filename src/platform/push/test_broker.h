// A real Mosquitto broker on a free loopback port, for tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/push/broker_address.h"
#include "support/child_process.h"
#include "support/fixtures.h"

namespace valmora {

class TestBroker {
 public:
  // `listener_settings` are further lines of the broker's configuration.
  explicit TestBroker(const std::string& listener_settings = "");
  ~TestBroker() { Kill(); }

  const BrokerAddress& Address() const { return address_; }

  void Start();
  void Kill();

  // Returns once the broker has the message.
  void Publish(const QString& topic, const QByteArray& payload, bool retained = false) const;

 private:
  TemporaryFolder folder_;
  BrokerAddress address_;
  std::optional<ChildProcess> process_;
};

// Handles events until `condition` holds; false when it still does not after ten seconds.
bool WaitUntil(const std::function<bool()>& condition);

}  // namespace valmora
