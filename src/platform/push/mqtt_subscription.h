// A standing subscription to one MQTT broker, kept up by a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/push/broker_address.h"
#include "platform/push/push_message.h"

struct mosquitto;
struct mosquitto_message;

namespace valmora {

// The broker keeps the session of a client id, so what is published while the client is away arrives at
// its next connection. Beyond loopback the connection uses TLS, verified by the system's certificates.
class MqttSubscription {
 public:
  // `deliver` is called on the subscription's thread.
  MqttSubscription(BrokerAddress broker, const std::string& client_id, std::vector<std::string> topics,
                   std::function<void(PushMessage)> deliver);

 private:
  void Run(const std::stop_token& stop);
  int Serve(const std::stop_token& stop);
  void OnConnected(int refusal, bool session_kept);
  void OnMessage(const mosquitto_message& message) const;

  const BrokerAddress broker_;
  const std::vector<std::string> topics_;
  const std::function<void(PushMessage)> deliver_;
  std::unique_ptr<mosquitto, void (*)(mosquitto*)> client_;
  bool was_accepted_ = false;
  bool session_kept_ = false;
  std::jthread thread_;  // last, so that it ends before the rest goes
};

}  // namespace valmora
