/*
 * Plays the phone and the finger on it: it owns the engine and the recording host, finds items by
 * name and sends input events to the window. Time moves only when a test steps it, so input
 * methods step frames themselves to let the application react. Work in other threads or processes
 * runs in real time and needs WaitUntil. PowerOn must come before everything else, as the other
 * methods use the engine it makes.
 */
#include "support/phone.h"

#include <QDir>
#include <QGuiApplication>
#include <QPolygonF>
#include <QQuickWindow>
#include <thread>

#include "platform/base/folders.h"
#include "platform/engine/widgets/label.h"
#include "support/fixtures.h"

// LeakSanitizer's scan at exit still crashes now and then in the programs that open a window, with the pools
// of Qt and TBB ended first; the graphics driver's and Qt's other threads are still about. So it stays off in
// them until that thread is found.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace valmora {
namespace {

// Qt cannot be started twice in a process, and is left running when it ends.
void StartQt() {
  // QGuiApplication keeps references to these for as long as it lives, so they are static.
  static int argc = 1;
  static char name[] = "valmora";
  static char* argv[] = {name, nullptr};
  if (qApp) return;
  // Tests run side by side, so each draws on few threads.
  if (!qEnvironmentVariableIsSet("LP_NUM_THREADS")) qputenv("LP_NUM_THREADS", "2");
  // Static, so the folder lasts until the process ends, as Qt does.
  static const TemporaryFolder runtime_folder;
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtime_folder.Path().c_str());
  Engine::PrepareProcess();
  new QGuiApplication(argc, argv);
  QLocale::setDefault(QLocale::English);
}

// Topmost first, as a finger would find it.
QQuickItem* FirstShown(QQuickItem& root, const std::function<bool(QQuickItem&)>& matches) {
  // Later children are drawn over earlier ones, so the search runs backwards. An item is tried
  // before its own children, and an invisible one is skipped with everything inside it.
  const QList<QQuickItem*> children = root.childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->isVisible()) continue;
    if (matches(**child)) return *child;
    if (QQuickItem* found = FirstShown(**child, matches)) return found;
  }
  return nullptr;
}

// Qt lays out columns and rows when it draws, which stepping does not.
void Polish(QQuickItem& item) {
  // Children come first, because a column or row places them by their final sizes.
  for (QQuickItem* child : item.childItems()) {
    if (child->isVisible()) Polish(*child);
  }
  if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout") ||
      item.inherits("QQuickItemView")) {
    item.ensurePolished();
  }
}

}  // namespace

void Phone::PowerOn(const HostOptions& options, std::function<bool()> speaks_russian) {
  // Ends the previous engine and host before new ones are made, which makes a second call a
  // restart.
  PowerOff();
  StartQt();
  engine_ = std::make_unique<Engine>(options.window_size, Engine::Timing::Stepped);
  host_ = std::make_unique<RecordingHost>(options, std::move(speaks_russian));
  Clock::SetLocalNow(QDateTime({2026, 3, 5}, {9, 41}));
}

void Phone::PowerOff() {
  // The host goes before the engine, the reverse of the order in which they were made.
  host_.reset();
  engine_.reset();
}

void Phone::Step(Clock::duration time) {
  // Cuts the time into frames, the last one shorter if need be: two and a half frames give two
  // whole steps and a half one. A time of zero runs none. The layout is polished only after the
  // first and last frame, which spares long steps the walk through all items.
  for (bool first = true; time > 0s; time -= kFrame) {
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents leaves objects given to deleteLater alive, so
    // their deletion is asked for explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_->Frame(std::min(time, kFrame));
    if (std::exchange(first, false) || time <= kFrame) Polish(engine_->Canvas());
  }
}

bool Phone::WaitUntil(const std::function<bool()>& done, Clock::duration patience) {
  // The condition is checked before the patience, so it is tested at least once and again after
  // the last frame.
  for (; !done(); patience -= kFrame) {
    if (patience <= 0s) return false;
    // Really sleeps, to give other threads and processes time to work.
    std::this_thread::sleep_for(kFrame);
    Step();
  }
  return true;
}

bool Phone::WaitForScene(const QString& name) {
  return WaitUntil([&] { return SceneManager::ActiveSceneName() == name; });
}

void Phone::Open(const QString& scene) {
  SceneManager::LoadScene(scene);
  Step(2 * kFrame);
}

QQuickItem* Phone::FindShown(const QString& path) const {
  QQuickItem* item = &engine_->Canvas();
  // Each name is looked up inside the item found before: "LinkDialog/Accept" takes the topmost
  // shown LinkDialog, then Accept within it. It does not go back to try another LinkDialog. The
  // result is null when a name is not found.
  for (const QString& name : path.split('/')) {
    item = FirstShown(*item, [&](QQuickItem& candidate) { return candidate.objectName() == name; });
    if (!item) break;
  }
  return item;
}

bool Phone::ShowsText(const QString& text) const {
  // Starts at the window's content rather than the canvas.
  return FirstShown(*engine_->Window().contentItem(), [&](QQuickItem& item) {
    const auto* label = qobject_cast<Label*>(&item);
    return label && label->Text().contains(text);
  });
}

QPointF Phone::CentreOf(const QString& path) const {
  const auto& item = Get<QQuickItem>(path);
  return item.mapToScene(item.boundingRect().center());
}

int Phone::LineCount(const QString& path) const {
  QQuickItem& item = Get<QQuickItem>(path);
  // The item may be the text itself, so it is tried before its descendants.
  QList<QQuickItem*> candidates{&item};
  candidates += item.findChildren<QQuickItem*>();
  for (const QQuickItem* text : candidates) {
    if (text->inherits("QQuickText") && text->isVisible()) return text->property("lineCount").toInt();
  }
  throw std::runtime_error("No text shown on " + path.toStdString());
}

QRectF Phone::ScreenRect(const QString& path) const {
  QPolygonF corners;
  // The upright rectangle around the four corners, also when the item is rotated.
  for (const QPointF corner : Get(path).ScreenCorners()) corners << corner;
  return corners.boundingRect();
}

void Phone::Press(QPointF position) {
  // Remembered, because Release lifts the finger where it last was.
  pointer_ = position;
  SendMouse(QEvent::MouseButtonPress);
}

void Phone::MoveTo(QPointF position) {
  pointer_ = position;
  SendMouse(QEvent::MouseMove);
}

void Phone::Release() {
  SendMouse(QEvent::MouseButtonRelease);
  Step();
}

void Phone::Tap(QPointF position) {
  Press(position);
  Release();
}

void Phone::Drag(QPointF from, QPointF to, Clock::duration time) {
  Press(from);
  // With 10 steps the finger moves a tenth of the way each frame and ends exactly on `to`. A time
  // shorter than a frame gives no steps, so the loop, and its division, is skipped.
  const auto steps = static_cast<int>(time / kFrame);
  for (int step = 1; step <= steps; ++step) MoveTo(from + (to - from) * step / steps);
  Release();
}

void Phone::Wheel(QPointF position, int notches) {
  // Qt counts 120 for one notch of a usual wheel.
  QWheelEvent event(position, position, {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&engine_->Window(), &event);
  Step();
}

void Phone::PressKey(Qt::Key key) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, {});
    QCoreApplication::sendEvent(&engine_->Window(), &event);
    Step();
  }
}

void Phone::HoldKey(Qt::Key key, Clock::duration time) {
  QKeyEvent press(QEvent::KeyPress, key, {});
  QCoreApplication::sendEvent(&engine_->Window(), &press);
  // The key stays down for all these frames, with no repeated presses between.
  Step(time);
  QKeyEvent release(QEvent::KeyRelease, key, {});
  QCoreApplication::sendEvent(&engine_->Window(), &release);
  Step();
}

void Phone::Tilt(double pitch, double roll) {
  host_->GetMotion().SetTilt(pitch, roll);
  Step(20 * kFrame);
}

void Phone::Turn(DeviceOrientation orientation) {
  host_->GetMotion().SetOrientation(orientation);
  Step(3 * kFrame);
}

QImage Phone::Grab() { return engine_->Window().grabWindow(); }

QImage Phone::Screenshot(const QString& name) {
  const QDir folder(QString::fromStdString(Folders::Installation() / "screens"));
  folder.mkpath(".");
  const QImage picture = Grab();
  // Saving reports failure only by its result, so it is turned into an exception.
  if (!picture.save(folder.filePath(name + ".png")))
    throw std::runtime_error("Cannot save " + name.toStdString());
  return picture;
}

void Phone::SendMouse(QEvent::Type type) {
  // Qt wants both the button that caused the event and those still held. A move has no cause but
  // holds the left one; a release is caused by the left one and holds none.
  QMouseEvent event(type, pointer_, pointer_, pointer_,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // Qt judges flicks and double clicks by the events' timestamps, so these follow the Clock that
  // the test steps.
  event.setTimestamp(Clock::Now().time_since_epoch() / 1ms);
  QCoreApplication::sendEvent(&engine_->Window(), &event);
  Step();
}

}  // namespace valmora
