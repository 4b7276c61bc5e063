// The window and the frame loop. One engine exists at a time; it needs a QGuiApplication and a Device.
#pragma once

#include <QSize>
#include <memory>

#include "platform/engine/clock.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace valmora {

class Engine {
 public:
  enum class Timing {
    Real,     // Frames come by themselves, about sixty a second.
    Stepped,  // Only Frame() moves time, also for sound.
  };

  // Settings that Qt reads as it starts. Call before making the QGuiApplication.
  static void PrepareProcess();

  Engine(QSize window_size, Timing timing);
  ~Engine();

  static Engine& Current();

  // Input, then components, animators and sound, then the scene change that was asked for.
  void Frame(Clock::duration elapsed);

  // A paused application gets no frames and is silent.
  void SetPaused(bool paused);
  bool IsPaused() const;

  QQuickWindow& Window();
  QQmlEngine& Qml();

  // The canvas, in layout units, and the layer above it that belongs to the host.
  QQuickItem& Canvas();
  QQuickItem& HostLayer();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace valmora
