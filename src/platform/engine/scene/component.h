// Behaviour on a node, called by the engine on the main thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/engine/scene/node.h"

namespace valmora {

// In a template a component is a child of its node. It runs while it is enabled and its node is shown.
// An exception out of a callback, or out of a method that a template calls, is logged and ends that call.
class Component : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

 public:
  explicit Component(QObject* node = nullptr);

  Node* GetNode() const { return qobject_cast<Node*>(parent()); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsActiveAndEnabled() const;

 protected:
  // Once its whole template is made, shown or not.
  virtual void Awake() {}
  // In the first frame in which it runs, and again in the first after a rest.
  virtual void OnEnable() {}
  // Once, before its first Update.
  virtual void Start() {}
  // Every frame, in this order; each step runs for all components before the next begins.
  virtual void Update() {}
  virtual void Animate() {}
  virtual void LateUpdate() {}
  // In the first frame of a rest, and before OnDestroy.
  virtual void OnDisable() {}
  // While its scene is still whole.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Components;

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool destroyed_ = false;
};

// Every living component, in the order of creation.
class Components {
 public:
  // Those of a type that are on shown nodes.
  template <typename T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : Shown()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  template <typename T>
  static T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  // Ends the component now; its memory goes later.
  static void Destroy(Component* component);

  // For the engine.
  static void WakeNew();
  static void RunFrame();
  static void EndAllBelow(const QObject& root);
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

 private:
  static std::vector<Component*> Shown();
  static void SwitchOnAndOff();
  static void End(Component& component);
  static void ForRunning(const std::function<void(Component&)>& call);
};

}  // namespace valmora
