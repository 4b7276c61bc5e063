// The real engine and desktop host in a real window, with a clock that only the caller moves.
#pragma once

#include <QImage>
#include <QPointF>
#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/desktop_host.h"

namespace valmora {

// Records what would leave the process.
class RecordingHost : public DesktopHost {
 public:
  using DesktopHost::DesktopHost;

  void Vibrate() override { ++vibrations; }
  void OpenUrl(const QString& url) override { opened_urls.append(url); }
  void Quit() override { has_quit = true; }
  void KillProcess() override { was_killed = true; }

  int vibrations = 0;
  QStringList opened_urls;
  bool has_quit = false;
  bool was_killed = false;
};

// Positions are window pixels from the top-left corner. What cannot be found or done throws.
class Phone {
 public:
  static constexpr Clock::duration kFrame = 20ms;

  void PowerOn(const HostOptions& options, std::function<bool()> speaks_russian);
  void PowerOff();
  bool IsOn() const { return engine_ != nullptr; }
  RecordingHost& Host() { return *host_; }

  // Runs frames, without drawing them.
  void Step(Clock::duration time = kFrame);
  // For what a worker does: runs frames at the pace of real time. False when patience runs out.
  bool WaitUntil(const std::function<bool()>& done, Clock::duration patience = 60s);
  bool WaitForScene(const QString& name);
  void Open(const QString& scene);
  static std::string SceneName() { return SceneManager::ActiveSceneName().toStdString(); }

  // The shown item of that objectName; "Dialog/Accept" looks for Accept below Dialog.
  QQuickItem* FindShown(const QString& path) const;
  bool IsShown(const QString& path) const { return FindShown(path) != nullptr; }
  template <typename T = Node>
  T& Get(const QString& path) const {
    auto* found = qobject_cast<T*>(FindShown(path));
    if (!found) throw std::runtime_error("Not shown on " + SceneName() + ": " + path.toStdString());
    return *found;
  }
  // The first component of a type on a shown node.
  template <typename T>
  T& The() const {
    T* found = Components::Find<T>();
    if (!found) throw std::runtime_error(SceneName() + " has no " + T::staticMetaObject.className());
    return *found;
  }
  // Whether a shown label contains the text.
  bool ShowsText(const QString& text) const;
  QPointF CentreOf(const QString& path) const;
  // The lines that the first shown text on or below that item takes.
  int LineCount(const QString& path) const;
  // Screen pixels from the lower-left corner, around the item as it is turned.
  QRectF ScreenRect(const QString& path) const;

  // Each runs the frames that the gesture takes.
  void Press(QPointF position);
  void MoveTo(QPointF position);
  void Release();
  void Tap(QPointF position);
  void Tap(const QString& path) { Tap(CentreOf(path)); }
  void Drag(QPointF from, QPointF to, Clock::duration time = 200ms);
  void Wheel(QPointF position, int notches);
  void PressKey(Qt::Key key);
  // Runs frames for as long as the key is held down.
  void HoldKey(Qt::Key key, Clock::duration time);
  void PressBack() { PressKey(Qt::Key_Escape); }

  // In degrees, as Motion::SetTilt; runs until the smoothing has settled.
  void Tilt(double pitch, double roll);
  void Turn(DeviceOrientation orientation);

  QImage Grab();
  // Saves the window as screens/<name>.png in the build folder.
  QImage Screenshot(const QString& name);

 private:
  void SendMouse(QEvent::Type type);

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<RecordingHost> host_;
  QPointF pointer_;
};

}  // namespace valmora
