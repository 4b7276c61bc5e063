// The phone, played by a Linux desktop: it is the engine's Device and answers every call of the bridge.
#pragma once

#include <QObject>
#include <functional>

#include "platform/engine/device/bridge.h"
#include "platform/engine/device/device.h"
#include "platform/host/motion.h"
#include "platform/host/options.h"
#include "platform/host/screen_reader.h"
#include "platform/host/system_ui.h"

namespace valmora {

// Made after the engine, and destroyed before it.
class DesktopHost : public QObject, public Device {
 public:
  // `speaks_russian` tells the language of the host's own notices and speech.
  DesktopHost(HostOptions options, std::function<bool()> speaks_russian);
  ~DesktopHost() override;

  QVector3D Acceleration() override { return motion_.Acceleration(); }
  DeviceOrientation Orientation() override { return motion_.Orientation(); }
  void TurnScreen(bool landscape) override;
  void SetSleepTimeout(SleepTimeout timeout) override;
  void Vibrate() override;
  void OpenUrl(const QString& url) override;
  void Quit() override;
  void KillProcess() override;

  const HostOptions& Options() const { return options_; }
  Motion& GetMotion() { return motion_; }
  ScreenReader& Reader() { return reader_; }
  SystemUi& Ui() { return *ui_; }
  QString InLanguage(const char* english, const char* russian) const;

  // What the phone answers. The permission starts as the system's access to the camera device.
  Bridge::Permission CameraPermission;
  bool HasCompass = true;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool OnKey(int key, bool down);
  void OnResize(QSize size);
  void NextCameraPermission();

  HostOptions options_;
  std::function<bool()> speaks_russian_;
  Motion motion_;
  SystemUi* ui_;
  ScreenReader reader_;
  bool window_is_wide_;
  QPointF drag_position_;
  std::optional<uint> sleep_inhibition_;
};

}  // namespace valmora
