// What the engine needs from the phone. A host implements it; one exists at a time.
#pragma once

#include <QString>
#include <QVector3D>

namespace valmora {

enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

class Device {
 public:
  static Device& Current();

  Device();
  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // In g, in the screen's frame: x right, y up, z out of the glass. Lying face up reads (0, 0, -1).
  virtual QVector3D Acceleration() = 0;
  virtual DeviceOrientation Orientation() = 0;

  // The screen has turned between upright and sideways.
  virtual void TurnScreen(bool landscape) = 0;
  virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
  virtual void Vibrate() = 0;
  virtual void OpenUrl(const QString& url) = 0;

  // An orderly end, and one that runs nothing more.
  virtual void Quit() = 0;
  virtual void KillProcess() = 0;
};

}  // namespace valmora
