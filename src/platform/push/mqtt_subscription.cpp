/*
 * Keeps one MQTT session going from a worker thread: Run repeats Serve, which connects and pumps
 * the network loop, and waits longer after each failure. The library's callbacks run inside that
 * loop, on the same thread, so was_accepted_ and session_kept_ need no lock. Topics are requested
 * at each accepted connection, and payloads pass through ReadPushPayload to deliver_.
 */
#include "platform/push/mqtt_subscription.h"

#include <mosquitto.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {
namespace {

using namespace std::chrono_literals;

constexpr int kAtLeastOnce = 1;
constexpr int kKeepAliveSeconds = 60;
constexpr int kStopCheckMs = 50;
constexpr std::chrono::milliseconds kFirstRetry = 250ms;
constexpr std::chrono::milliseconds kLongestRetry = 30s;

mosquitto* NewClient(const std::string& client_id, void* owner) {
  // A local static runs this once, before the first client is made, even when several threads
  // arrive together.
  [[maybe_unused]] static const int initialised = mosquitto_lib_init();
  mosquitto* client = mosquitto_new(client_id.c_str(), /*clean_session=*/false, owner);
  if (!client) throw std::runtime_error("Cannot create the push client");
  return client;
}

void Sleep(std::chrono::milliseconds time, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate is always false, so a spurious wake-up does not shorten the wait; only the time
  // or a stop request ends it.
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

MqttSubscription::MqttSubscription(BrokerAddress broker, const std::string& client_id,
                                   std::vector<std::string> topics, std::function<void(PushMessage)> deliver)
    : broker_(std::move(broker)),
      topics_(std::move(topics)),
      deliver_(std::move(deliver)),
      client_(NewClient(client_id, this), mosquitto_destroy) {
  if (!broker_.IsLoopback() &&
      mosquitto_int_option(client_.get(), MOSQ_OPT_TLS_USE_OS_CERTS, 1) != MOSQ_ERR_SUCCESS) {
    throw std::runtime_error("The push client cannot use TLS");
  }
  mosquitto_connect_with_flags_callback_set(
      client_.get(), [](mosquitto*, void* self, int refusal, int flags) {
        // The lowest flag bit says that the broker still had this client's session.
        static_cast<MqttSubscription*>(self)->OnConnected(refusal, flags & 1);
      });
  mosquitto_subscribe_callback_set(client_.get(), [](mosquitto*, void*, int, int, const int* granted) {
    // Each request names one topic, so the first entry is the whole answer. A refusal is 128,
    // above the level asked for.
    if (*granted > kAtLeastOnce) return Log::Warning("Push: the broker refused a subscription");
    Log::Info("Push: subscribed");
  });
  mosquitto_message_callback_set(client_.get(), [](mosquitto*, void* self, const mosquitto_message* message) {
    static_cast<MqttSubscription*>(self)->OnMessage(*message);
  });
  // Started after the callbacks are set, since the first connection may call them.
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void MqttSubscription::Run(const std::stop_token& stop) {
  auto retry = kFirstRetry;
  while (true) {
    const int status = Serve(stop);
    if (stop.stop_requested()) break;
    // An accepted connection starts the waits over. Clearing the flag makes the next failed
    // attempt count as a failure in a row.
    if (std::exchange(was_accepted_, false)) retry = kFirstRetry;
    // Only the first failure in a row is logged. The waits go 250 ms, 500 ms, 1 s and so on to 16
    // s, then stay at 30 s.
    if (retry == kFirstRetry) {
      Log::Warning(Format("Push: no connection to {0}:{1}, will retry: {2}", broker_.host, broker_.port,
                          mosquitto_strerror(status)));
    }
    Sleep(retry, stop);
    if (stop.stop_requested()) break;
    retry = std::min(2 * retry, kLongestRetry);
  }
  mosquitto_disconnect(client_.get());
}

// Connects and handles the traffic, until the connection fails or the subscription ends.
int MqttSubscription::Serve(const std::stop_token& stop) {
  int status = mosquitto_connect_async(client_.get(), broker_.host.c_str(), broker_.port, kKeepAliveSeconds);
  while (status == MOSQ_ERR_SUCCESS && !stop.stop_requested()) {
    // Waits at most 50 ms for traffic, so that a stop request is soon seen on a quiet connection.
    status = mosquitto_loop(client_.get(), kStopCheckMs, 1);
  }
  return status;
}

void MqttSubscription::OnConnected(int refusal, bool session_kept) {
  // was_accepted_ stays false here, so a broker that keeps refusing is asked less and less often.
  if (refusal) return;
  was_accepted_ = true;
  session_kept_ = session_kept;
  for (const std::string& topic : topics_) {
    mosquitto_subscribe(client_.get(), nullptr, topic.c_str(), kAtLeastOnce);
  }
}

void MqttSubscription::OnMessage(const mosquitto_message& message) const {
  // A retained message is repeated at every connection, and a kept session has had it already.
  if (message.retain && session_kept_) return;
  // The length is passed along because the payload need not end in a zero. A refused payload is
  // delivered as well, with its Error set.
  PushMessage received = ReadPushPayload({static_cast<const char*>(message.payload), message.payloadlen});
  received.From = message.topic;
  received.MessageId = message.mid;
  received.Priority = message.qos;
  deliver_(std::move(received));
}

}  // namespace valmora
