/*
 * Makes scenes and nodes from QML templates in the resources, and puts off loading and deletion to
 * calls of their own. LoadScene() only notes a name; LoadRequestedScene() does the work and logs a
 * failure. Destroy() ends a node's components at once but queues the node for DeleteDestroyed(),
 * so code that still runs on it keeps valid memory. The functions share one state without a lock,
 * whose QPointers turn null when a node is deleted elsewhere.
 */
#include "platform/engine/scene/scene_manager.h"

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <fstream>
#include <map>
#include <memory>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/component.h"

namespace valmora::SceneManager {
namespace {

struct State {
  QPointer<Scene> scene;
  QString scene_name;
  std::optional<QString> requested;
  std::vector<QPointer<Node>> lasting;
  std::vector<QPointer<Node>> destroyed;
  // Kept, so that a template is compiled once.
  std::map<QString, std::unique_ptr<QQmlComponent>> compiled;
};

State state;

QString LastStep(const QString& path) { return path.section('/', -1); }

// Only the letters and digits of the last step count: "menus/Main Menu-2" becomes "MainMenu2".
// Folders are dropped, so paths that end alike share one template.
QString FileStem(const QString& path) {
  return LastStep(path).removeIf([](QChar character) { return !character.isLetterOrNumber(); });
}

std::map<QString, QUrl>& TemplateFiles() {
  static std::map<QString, QUrl> files = [] {
    std::map<QString, QUrl> found;
    for (QDirIterator file(":/qt/qml/Valmora", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
      const QFileInfo info = file.nextFileInfo();
      if (info.dir().dirName() == "templates") found[info.baseName()] = "qrc" + info.filePath();
    }
    return found;
  }();
  return files;
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw std::runtime_error(("Cannot load \"" + path + "\": " + reason.trimmed()).toStdString());
}

QQmlComponent& Compile(const QString& path) {
  if (!HasTemplate(path)) Fail(path, "there is no such scene or template");
  auto& component = state.compiled[FileStem(path)];
  if (!component) {
    component = std::make_unique<QQmlComponent>(&Engine::Current().Qml(), TemplateFiles()[FileStem(path)]);
  }
  if (!component->isReady()) Fail(path, component->errorString());
  return *component;
}

Node* Create(const QString& path, QQuickItem* parent) {
  QQmlComponent& component = Compile(path);
  std::unique_ptr<QObject> root(component.beginCreate(Engine::Current().Qml().rootContext()));
  if (!root) Fail(path, component.errorString());
  auto* node = qobject_cast<Node*>(root.get());
  // Between the two halves of creation, so that bindings and componentComplete() already find the
  // parent. Until release() the unique_ptr deletes the object if a check fails.
  if (node) node->setParentItem(parent);
  component.completeCreate();
  if (!node) Fail(path, "its root is not a node");
  root.release()->setParent(parent);
  return node;
}

long ResidentBytes() {
  long pages = 0;
  // The second number in statm is the resident size, so the first is read and overwritten.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// The allocator would keep the freed pictures of every screen visited. Taking memory back from the system is
// slow, though, so some slack is left for the next screen.
void ReturnFreedMemory() {
  constexpr long kSlackBytes = 48 << 20;
  static long after_last_return = 0;
  // If 200 MiB were left after the last return, the next one waits for 248 MiB.
  if (ResidentBytes() < after_last_return + kSlackBytes) return;
  malloc_trim(0);
  after_last_return = ResidentBytes();
}

void Load(const QString& name) {
  // A scene is only left for one that can be made.
  Compile(name);
  Destroy(state.scene);
  // Deletion comes before the trim and the new scene, so that the pictures of two scenes are not
  // held at once.
  DeleteDestroyed();
  ReturnFreedMemory();
  OnSceneLoading.Raise();

  state.scene_name = name;
  Node* root = Create(name, &Engine::Current().Canvas());
  state.scene = qobject_cast<Scene*>(root);
  if (!state.scene) {
    Destroy(root);
    Fail(name, "it is not a scene");
  }
  Log::Info("Scene: " + name.toStdString());
  // After state.scene is set, so that Awake() can already use ActiveScene().
  Components::WakeNew();
  OnSceneLoaded.Raise();
}

// True means that the component has the method, not that the call succeeded. If it has both forms,
// the one with the text is called.
bool Deliver(Component& component, const QByteArray& method, const QString& text) {
  const auto has = [&](const char* parameters) {
    return component.metaObject()->indexOfMethod(method + parameters) >= 0;
  };
  if (!has("(QString)") && !has("()")) return false;
  Guarded(&component, [&] {
    has("(QString)") ? QMetaObject::invokeMethod(&component, method, Q_ARG(QString, text))
                     : QMetaObject::invokeMethod(&component, method);
  });
  return true;
}

}  // namespace

void LoadScene(const QString& name) { state.requested = name; }

Scene* ActiveScene() { return state.scene; }
QString ActiveSceneName() { return state.scene_name; }

Node* Instantiate(const QString& path, QQuickItem* parent) {
  Node* node = Create(path, parent);
  node->setObjectName(LastStep(path) + "(Clone)");
  Components::WakeNew();
  return node;
}

void Destroy(Node* node) {
  if (!node) return;
  Components::EndAllBelow(*node);
  node->setVisible(false);
  state.destroyed.emplace_back(node);
  // Moved to the canvas, not orphaned: its bindings may still read their parent.
  node->setObjectName({});
  node->setParentItem(&Engine::Current().Canvas());
}

void DestroyChildren(Node* node) {
  if (!node) return;
  for (Node* child : node->Children()) Destroy(child);
}

void DontDestroyOnLoad(Node* node) {
  node->setParentItem(&Engine::Current().Canvas());
  // The QObject parent decides who deletes the node; left as it was, the node would go with its
  // scene.
  node->setParent(&Engine::Current().Canvas());
  state.lasting.emplace_back(node);
}

Node* FindNode(const QString& name) {
  std::vector<QPointer<Node>> roots = state.lasting;
  roots.emplace(roots.begin(), state.scene);
  for (Node* root : roots) {
    if (!root) continue;
    if (root->objectName() == name) return root;
    if (Node* found = root->Find(name)) return found;
  }
  return nullptr;
}

void SendMessage(const QString& node_name, const QString& method, const QString& text) {
  bool taken = false;
  if (const Node* node = FindNode(node_name)) {
    for (Component* component : node->findChildren<Component*>(Qt::FindDirectChildrenOnly)) {
      taken |= Deliver(*component, method.toUtf8(), text);
    }
  }
  if (!taken) Log::Warning(("Nobody takes the message " + method + " for " + node_name).toStdString());
}

bool HasTemplate(const QString& path) { return TemplateFiles().contains(FileStem(path)); }

void AddTemplate(const QString& path, const QUrl& file) { TemplateFiles()[FileStem(path)] = file; }

bool LoadRequestedScene() {
  // Taken out first: a failed request is not tried again, and one made during the load waits for
  // the next call.
  const std::optional<QString> name = std::exchange(state.requested, std::nullopt);
  if (!name) return false;
  try {
    Load(*name);
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

void DeleteDestroyed() {
  // The list is emptied first, so nodes queued by destructors wait for the next call. A node
  // queued twice is null the second time.
  for (const QPointer<Node>& node : std::exchange(state.destroyed, {})) delete node.data();
}

void Clear() {
  Destroy(state.scene);
  for (Node* node : std::exchange(state.lasting, {})) Destroy(node);
  DeleteDestroyed();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state = {};
}

}  // namespace valmora::SceneManager
