// The host's side of the conversation with a user who cannot see the screen.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/clock.h"
#include "platform/host/speech.h"

namespace valmora {

class ScreenReader {
 public:
  ScreenReader(bool forced_on, std::function<bool()> speaks_russian);

  // Whether the option or the desktop's accessibility status says that a screen reader is on.
  bool IsOn();

  // The first scene to start gets the instruction, and the camera scene is opened.
  void OnSceneStarted();
  // `year` may be empty. A note that returns within moments is not spoken again.
  void OnFound(const QString& value, const QString& year);
  void OnLost() { lost_at_ = Clock::Now(); }

  // Once a frame. The back key ends the application while the conversation runs.
  void Update();

 private:
  std::optional<bool> is_on_;
  std::function<bool()> speaks_russian_;
  std::optional<Speech> speech_;
  QString last_spoken_;
  std::optional<Clock::time_point> lost_at_;
};

}  // namespace valmora
