/*
 * Runs the life of components: waking, enabling, starting, updating and ending them. The
 * constructor appends each component to one list; RunFrame wakes the new entries, switches those
 * whose state has changed, then calls the running ones pass by pass. Entries turn null when their
 * object is deleted and are swept out only near the start of a frame, so indexes hold while
 * callbacks add or destroy components. Callbacks run under Guarded, so one that throws does not
 * stop the rest.
 */
#include "platform/engine/scene/component.h"

#include <private/qobject_p.h>

#include "platform/engine/event.h"

namespace valmora {
namespace {

std::vector<QPointer<Component>> components;
// Entries before this index have had their turn in WakeNew.
std::size_t woken = 0;

// An exception must not unwind through the QML interpreter, and Qt has no public hook between a template's
// call and the method that it names. This one sees every call by meta-object.
class CallGuard : public QDynamicMetaObjectData {
 public:
  QMetaObject* toDynamicMetaObject(QObject* object) override {
    QDynamicMetaObjectData*& installed = QObjectPrivate::get(object)->metaObject;
    // metaObject() asks the installed object first, which would lead straight back here without
    // end.
    QDynamicMetaObjectData* const kept = std::exchange(installed, nullptr);
    const QMetaObject* compiled = object->metaObject();
    installed = kept;
    return const_cast<QMetaObject*>(compiled);
  }

  int metaCall(QObject* object, QMetaObject::Call call, int index, void** arguments) override {
    // A negative result tells Qt that the call was handled, which also holds after an exception.
    int result = -1;
    Guarded(object, [&] { result = object->qt_metacall(call, index, arguments); });
    return result;
  }
};

// By index, because a callback may add components.
void ForEach(const std::function<void(Component&)>& call) {
  // The size is read on each turn, so a component added during the pass is still reached by it.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (Component* component = components[i]) call(*component);
  }
}

}  // namespace

Component::Component(QObject* node) : QObject(node) {
  QObjectPrivate::get(this)->metaObject = new CallGuard;  // The object deletes it.
  components.emplace_back(this);
}

bool Component::IsActiveAndEnabled() const {
  const auto* item = qobject_cast<QQuickItem*>(parent());
  // isVisible() also depends on the item's ancestors, so hiding one stops the components below it.
  return enabled_ && !destroyed_ && item && item->isVisible();
}

void Components::Destroy(Component* component) {
  if (!component) return;
  // End comes before the detaching, so OnDisable and OnDestroy still find their node. The deferred
  // deletion lets a component destroy itself from its own callback.
  End(*component);
  component->setParent(nullptr);
  component->deleteLater();
}

void Components::WakeNew() {
  while (woken < components.size()) {
    // The index moves on before Awake runs, so no component is woken twice. Components made by
    // Awake lengthen the list and are woken by this same loop.
    Component* component = components[woken++];
    if (!component || component->destroyed_) continue;
    component->awake_ = true;
    Guarded(component, [component] { component->Awake(); });
  }
}

void Components::RunFrame() {
  WakeNew();
  std::erase(components, nullptr);
  // Sweeping shifts the entries, and all that remain have just been through WakeNew.
  woken = components.size();

  SwitchOnAndOff();
  ForRunning(&Component::Update);
  ForRunning(&Component::Animate);
  // What this frame has made or shown starts before it is drawn.
  WakeNew();
  SwitchOnAndOff();
  ForRunning(&Component::LateUpdate);
}

void Components::EndAllBelow(const QObject& root) {
  const QList<Component*> below = root.findChildren<Component*>();
  // Guarded pointers, because ending one component may delete another in the list.
  for (Component* component : std::vector<QPointer<Component>>(below.begin(), below.end())) {
    if (component) End(*component);
  }
}

void Components::NotifyPause(bool paused) {
  ForRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Components::NotifyFocus(bool focused) {
  ForRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Components::NotifyQuit() { ForRunning(&Component::OnApplicationQuit); }

std::vector<Component*> Components::Shown() {
  std::vector<Component*> shown;
  ForEach([&](Component& component) {
    const auto* item = qobject_cast<QQuickItem*>(component.parent());
    // Unlike the running ones, these include components that are disabled or not yet awake.
    if (!component.destroyed_ && item && item->isVisible()) shown.push_back(&component);
  });
  return shown;
}

void Components::SwitchOnAndOff() {
  ForEach([](Component& component) {
    const bool runs = component.awake_ && component.IsActiveAndEnabled();
    if (std::exchange(component.running_, runs) == runs) return;
    Guarded(&component, [&] { runs ? component.OnEnable() : component.OnDisable(); });
    // Start follows the first OnEnable and is never repeated: a component hidden and shown again
    // gets only OnDisable and OnEnable.
    if (runs && !std::exchange(component.started_, true)) Guarded(&component, [&] { component.Start(); });
  });
}

void Components::End(Component& component) {
  // Marked first, so a Destroy called from OnDisable or OnDestroy returns here. A component that
  // never woke gets neither callback.
  if (std::exchange(component.destroyed_, true)) return;
  if (std::exchange(component.running_, false)) Guarded(&component, [&] { component.OnDisable(); });
  if (component.awake_) Guarded(&component, [&] { component.OnDestroy(); });
}

void Components::ForRunning(const std::function<void(Component&)>& call) {
  ForEach([&](Component& component) {
    // running_ dates from the last switch. A component hidden earlier in this pass is skipped at
    // once, though its OnDisable waits for the next SwitchOnAndOff.
    if (component.running_ && component.IsActiveAndEnabled()) Guarded(&component, [&] { call(component); });
  });
}

}  // namespace valmora
