/*
 * Connects the desktop's window, the engine and the simulated phone. Frames advance the motion and
 * the screen reader, while an event filter on the window turns keys, right-button drags and
 * resizes into movements of the phone or changes of its state. The turning goes both ways: the
 * application can reshape the window, and a window reshaped by hand turns the phone. The bridge
 * classes defined in the constructor refer to this host until the destructor forgets them.
 */
#include "platform/host/desktop_host.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/activity.h"
#include "platform/host/camera_service.h"
#include "platform/host/external_camera.h"
#include "platform/host/permissions.h"

namespace valmora {
namespace {

constexpr char kAspectRatioReceiver[] = "CameraAspectRatio";

QQuickWindow& Window() { return Engine::Current().Window(); }

bool IsWide(QSize size) { return size.width() > size.height(); }

DeviceOrientation HeldFor(bool wide) {
  return wide ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

// Steps from portrait to left landscape, to right landscape and back to portrait, which also
// follows any other orientation.
DeviceOrientation Turned(DeviceOrientation orientation) {
  using enum DeviceOrientation;
  return orientation == Portrait ? LandscapeLeft : orientation == LandscapeLeft ? LandscapeRight : Portrait;
}

bool IsTyping() { return qApp->focusObject() && qApp->focusObject()->inherits("QQuickTextInput"); }

}  // namespace

// Members are initialized in the order of their declaration. CameraPermission comes first and so
// reads `options` before it is moved from, and the reader takes the members, since the parameters
// are empty by then.
DesktopHost::DesktopHost(HostOptions options, std::function<bool()> speaks_russian)
    : CameraPermission(SystemCameraPermission(CameraName(options))),
      options_(std::move(options)),
      speaks_russian_(std::move(speaks_russian)),
      ui_(SceneManager::Instantiate("HostOverlay", &Engine::Current().HostLayer())->GetComponent<SystemUi>()),
      reader_(options_.screen_reader, speaks_russian_),
      window_is_wide_(IsWide(Window().size())) {
  motion_.SetOrientation(HeldFor(window_is_wide_));
  ui_->OnFrame.Subscribe(this, [this] {
    motion_.Advance(Clock::DeltaTime());
    reader_.Update();
  });
  DefineActivity(*this);
  DefineCameraService(*this);
  DefineCompassPlugin(*this);
  DefineExternalCamera(*this);
  DefinePermissionPlugins(*this);
  Window().installEventFilter(this);
  connect(&Window(), &QWindow::visibilityChanged, this, [this](QWindow::Visibility now) {
    // Restoring a minimized window does not end a pause that the user made, because the flag in
    // the UI still holds it.
    Engine::Current().SetPaused(ui_->IsPaused || now == QWindow::Minimized);
  });
}

DesktopHost::~DesktopHost() {
  // Components still call the host as they end.
  SceneManager::Clear();
  // Must follow Clear(), since the components ending there may still use the bridge.
  Bridge::ForgetClasses();
}

void DesktopHost::TurnScreen(bool landscape) {
  if (IsWide(Window().size()) == landscape) return;
  // Noted before the resize, so that OnResize sees no change of shape and does not turn the phone
  // when the application turned only its screen.
  window_is_wide_ = landscape;
  Window().resize(Window().size().transposed());
}

void DesktopHost::SetSleepTimeout(SleepTimeout timeout) {
  // A held inhibition means that the screen is kept awake, so there is nothing to do when that
  // already matches the wish.
  if ((timeout == SleepTimeout::NeverSleep) == sleep_inhibition_.has_value()) return;
  QDBusInterface saver("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
  if (sleep_inhibition_) {
    // The cookie is given back and forgotten in one step, so it cannot be returned twice.
    saver.call("UnInhibit", *std::exchange(sleep_inhibition_, std::nullopt));
  } else if (const QDBusReply<uint> cookie = saver.call("Inhibit", qApp->applicationName(), "In use");
             cookie.isValid()) {
    // Kept only from a valid reply. Without a screen saver service the member stays empty, and the
    // next request tries again.
    sleep_inhibition_ = cookie.value();
  }
}

void DesktopHost::Vibrate() { emit ui_->vibrated(); }

void DesktopHost::OpenUrl(const QString& url) {
  Log::Info("Opening " + url.toStdString());
  if (!QDesktopServices::openUrl(url)) {
    emit ui_->noticed(InLanguage("Nothing here can open ", "Не удалось открыть ") + url);
  }
}

void DesktopHost::Quit() { QCoreApplication::quit(); }

// Ends at once, without destructors or exit handlers, whereas Quit() only asks the event loop to
// finish.
void DesktopHost::KillProcess() { std::_Exit(EXIT_SUCCESS); }

QString DesktopHost::InLanguage(const char* english, const char* russian) const {
  return speaks_russian_() ? russian : english;
}

bool DesktopHost::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      // Returning true keeps the key from the window. Repeats and keys typed into a text field
      // pass through untouched.
      return !key.isAutoRepeat() && !IsTyping() && OnKey(key.key(), event->type() == QEvent::KeyPress);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      // The position is noted at every press and move, whatever the button, so a drag starts from
      // where the pointer is and not with a jump.
      const QPointF way = mouse.position() - std::exchange(drag_position_, mouse.position());
      if (event->type() == QEvent::MouseMove && mouse.buttons().testFlag(Qt::RightButton)) {
        // Measured against the shorter side, so a drag means the same in both shapes: 135 pixels
        // on a side of 540 count as 0.25.
        motion_.Drag(way / std::min(Screen::Width(), Screen::Height()));
      }
      return false;
    }
    case QEvent::FocusOut:
      // The release of a held key goes to another window once the focus is lost, so the key would
      // otherwise stay down.
      motion_.ReleaseKeys();
      return false;
    case QEvent::Resize:
      OnResize(Window().size());
      return false;
    default:
      return false;
  }
}

bool DesktopHost::OnKey(int key, bool down) {
  // Motion needs releases as well as presses, so it is asked first. The function keys below act on
  // the press alone.
  if (motion_.SetKey(key, down)) return true;
  if (!down) return false;
  switch (key) {
    case Qt::Key_F2:
      motion_.SetOrientation(Turned(motion_.Orientation()));
      return true;
    case Qt::Key_F3:
      // Toggles what the engine is doing now and records the result in the UI, where the
      // visibility handler reads it.
      ui_->Set(&SystemUi::IsPaused, !Engine::Current().IsPaused());
      Engine::Current().SetPaused(ui_->IsPaused);
      return true;
    case Qt::Key_F4:
      ui_->Set(&SystemUi::HasCutOut, !ui_->HasCutOut);
      return true;
    case Qt::Key_F5:
      NextCameraPermission();
      return true;
    default:
      return false;
  }
}

// Dragging the window into the other shape is turning the phone.
void DesktopHost::OnResize(QSize size) {
  // A scene need not have this node. The size is sent as it is, for example "540:960".
  if (SceneManager::FindNode(kAspectRatioReceiver)) {
    SceneManager::SendMessage(kAspectRatioReceiver, "SetCameraAspectRatio",
                              QString("%1:%2").arg(size.width()).arg(size.height()));
  }
  // Goes on only when the shape has changed: from 540 by 960 to 600 by 960 the window stays tall,
  // and the phone is left alone.
  if (std::exchange(window_is_wide_, IsWide(size)) == IsWide(size)) return;
  // A phone that already agrees with the window is not turned again, which keeps a right landscape
  // from becoming a left one.
  if (IsWide(size) != IsLandscape(Screen::Orientation())) motion_.SetOrientation(HeldFor(IsWide(size)));
}

void DesktopHost::NextCameraPermission() {
  using enum Bridge::Permission;
  CameraPermission = CameraPermission == Granted     ? ShouldAsk
                     : CameraPermission == ShouldAsk ? Denied
                                                     : Granted;
  // Indexed by the permission's numeric value, so the order must follow that of the enum.
  const QString states[] = {InLanguage("denied", "запрещён"), InLanguage("granted", "разрешён"),
                            InLanguage("ask again", "спросить снова")};
  emit ui_->noticed(InLanguage("Camera access: ", "Доступ к камере: ") +
                    states[static_cast<int>(CameraPermission)]);
}

}  // namespace valmora
