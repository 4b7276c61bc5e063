// What the phone itself shows over the application: status bar, cut-out, notices and the vibration cue.
#pragma once

#include <QMarginsF>

#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"

namespace valmora {

// The controller of HostOverlay.qml. Measures are layout units.
class SystemUi : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool statusBarVisible MEMBER StatusBarVisible NOTIFY changed)
  Q_PROPERTY(bool whiteText MEMBER WhiteText NOTIFY changed)
  Q_PROPERTY(bool cutOut MEMBER HasCutOut NOTIFY changed)
  Q_PROPERTY(bool cutOutOnTheRight READ IsCutOutOnTheRight NOTIFY changed)
  Q_PROPERTY(bool paused MEMBER IsPaused NOTIFY changed)
  Q_PROPERTY(QString time MEMBER time_ NOTIFY changed)
  Q_PROPERTY(QString banner MEMBER Banner NOTIFY changed)
  Q_PROPERTY(double barHeight READ BarHeight NOTIFY changed)

 public:
  SystemUi();

  // Sets one of the fields below.
  template <typename T>
  void Set(T SystemUi::*field, std::type_identity_t<T> value) {
    if (std::exchange(this->*field, value) != value) emit changed();
  }

  bool StatusBarVisible = false;
  bool WhiteText = false;
  bool HasCutOut = false;
  bool IsPaused = false;
  QString Banner;  // Stays in the status bar until it is emptied.

  double BarHeight() const;
  bool IsCutOutOnTheRight() const { return cut_out_on_the_right_; }
  // What the status bar and the cut-out take from the screen's edges.
  QMarginsF Insets() const;

  // Gives the host its share of each frame.
  Event<> OnFrame;

 signals:
  void changed();
  void noticed(const QString& text);
  void vibrated();

 protected:
  void Update() override;

 private:
  QString time_;
  Clock::time_point next_time_check_;
  bool cut_out_on_the_right_ = false;
};

}  // namespace valmora
