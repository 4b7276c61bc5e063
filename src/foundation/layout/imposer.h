// The base of every screen's layout adapter, and the adapters that need no screen of their own.
#pragma once

#include <QSize>

#include "foundation/layout/safe_area.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene/component.h"

namespace valmora {

enum class DisplayOrientation { Portrait, Landscape };

// Lays its screen out in the first frame and whenever the safe area, the screen size or the debug insets
// change. Several layouts may come in one frame, so OnNewOrientation sets everything that it owns.
class AbstractBaseImposer : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool isDebug MEMBER IsDebug)
  Q_PROPERTY(float debugLeftOffset MEMBER DebugLeftOffset)
  Q_PROPERTY(float debugTopOffset MEMBER DebugTopOffset)
  Q_PROPERTY(float debugRightOffset MEMBER DebugRightOffset)
  Q_PROPERTY(float debugBottomOffset MEMBER DebugBottomOffset)

 public:
  // Lays the screen out now.
  void UpdateOrientation();
  SafeAreaValues GetSafeAreaValues() const;
  bool IsHorisontal() const { return CurrentOrientation == DisplayOrientation::Landscape; }

  DisplayOrientation CurrentOrientation = DisplayOrientation::Portrait;
  SafeAreaValues CurrentSafeArea;

  // Lay out with these fractions of the screen in place of the device's insets.
  bool IsDebug = false;
  float DebugLeftOffset = 0;
  float DebugTopOffset = 0.1F;
  float DebugRightOffset = 0;
  float DebugBottomOffset = 0;

 protected:
  virtual void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) = 0;
  // The place for the screen's fixed policies: sleep, rotation, status bar.
  virtual void OnStart() = 0;

  void Start() final { OnStart(); }
  void Update() final;

 private:
  Clock::time_point _lastUpdateSaveAreaTime = Clock::Now();
  bool _isDebug = false;
  float _debugOffsetSum = -1;
  QSize screen_size_{-1, -1};
};

// Lets the display sleep as the system says, and applies the stored rotation mode.
void ApplyStandardScreenPolicy();

// Keeps a rectangle, by default its own node, inside the left, right and bottom insets.
class SafeAreaMover : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* rectTransform MEMBER RectTransform)

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override {}

 private:
  Node* RectTransform = nullptr;
};

// For a screen whose only layout work is the status bar.
class StatusBarSimpleImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override { ApplyStandardScreenPolicy(); }
};

// Logs what an adapter is told.
class TestImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override;
};

// Logs each change of the input focus.
class NewSceneTests : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnApplicationFocus(bool focused) override;
};

}  // namespace valmora
