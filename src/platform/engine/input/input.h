// Fingers and the back key, as they stand in the current frame. The left mouse button is a finger.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

class QWindow;

namespace valmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// In screen pixels from the lower-left corner.
struct Touch {
  QPointF position;
  QPointF delta;
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

// Every finger, whatever it is on. A finger is listed from its press, so a press handler finds it, until
// the frame in which it is over.
std::vector<Touch> Touches();

bool BackKeyDown();

// Pixels that a finger moves before it drags.
int DragThreshold();
void SetDragThreshold(int pixels);

}  // namespace Input

struct WheelTurn {
  QPointF position;
  double notches = 0;  // Positive away from the user.
};

// Turns the window's events into the per-frame state above. For the engine.
class InputCollector : public QObject {
 public:
  explicit InputCollector(QWindow& window);
  ~InputCollector() override;

  void BeginFrame();
  void EndFrame();
  // Pausing cancels the touches. What is pressed during the pause is not kept for the next frame.
  void SetPaused(bool paused);
  std::optional<WheelTurn> TakeWheel();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QPointF ToScreen(QPointF window_position) const;

  QWindow& window_;
  std::optional<WheelTurn> wheel_;
  bool paused_ = false;
};

}  // namespace valmora
