// Callbacks that cannot take the application down, and events whose subscriptions end with their owner.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace valmora {

// Runs a callback of `owner`. An exception out of it is logged and ends that callback only.
void Guarded(const QObject* owner, const std::function<void()>& callback);

// Main thread only.
template <typename... Arguments>
class Event {
 public:
  void Subscribe(QObject* owner, std::function<void(Arguments...)> handler) {
    std::erase_if(subscriptions_, [](const Subscription& old) { return !old.owner; });
    subscriptions_.push_back({owner, std::move(handler)});
  }

  template <typename Owner>
  void Subscribe(Owner* owner, void (Owner::*handler)(Arguments...)) {
    Subscribe(owner, std::bind_front(handler, owner));
  }

  void Unsubscribe(const QObject* owner) {
    std::erase_if(subscriptions_, [owner](const Subscription& old) { return old.owner == owner; });
  }

  void Raise(Arguments... arguments) const {
    // A copy, because handlers may subscribe and unsubscribe.
    for (const Subscription& subscription : std::vector(subscriptions_)) {
      if (subscription.owner) Guarded(subscription.owner, [&] { subscription.handler(arguments...); });
    }
  }

 private:
  struct Subscription {
    QPointer<QObject> owner;
    std::function<void(Arguments...)> handler;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace valmora
