/*
 * Collects window events between frames and turns them into finger states for each frame. The
 * event filter passes presses, moves and releases to Track, which notes the latest position and a
 * pending end. BeginFrame makes position, delta and phase of these, and EndFrame drops the fingers
 * that are over. The finger list and the back key belong to the file, so the Input functions read
 * what InputCollector writes.
 */
#include "platform/engine/input/input.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace valmora {
namespace {

constexpr int kMouseFinger = -1;
constexpr double kWheelStepsPerNotch = 120;

struct Finger {
  int id;
  Touch touch;
  QPointF latest;
  // A press shorter than a frame still shows as Began in one frame and as Ended in the next.
  bool seen = false;
  // Once set, later moves and releases no longer reach this finger.
  std::optional<TouchPhase> ending;
};

std::vector<Finger> fingers;
bool back_key_down = false;

void Track(int id, QPointF position, QEventPoint::State state) {
  if (state == QEventPoint::Pressed) {
    // A finger that is still down has lost its release, for instance to another window.
    std::erase_if(fingers, [id](const Finger& finger) { return finger.id == id && !finger.ending; });
    // An ending finger with the same id may still be listed, so two quick taps both get their
    // frames.
    fingers.push_back({.id = id, .touch = {.position = position}, .latest = position});
    return;
  }
  for (Finger& finger : fingers) {
    if (finger.id != id || finger.ending) continue;
    finger.latest = position;
    if (state == QEventPoint::Released) finger.ending = TouchPhase::Ended;
  }
}

void CancelTouches() {
  // A finger already released keeps Ended, so its tap still completes.
  for (Finger& finger : fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
}

}  // namespace

std::vector<Touch> Input::Touches() {
  std::vector<Touch> touches;
  touches.reserve(fingers.size());
  for (const Finger& finger : fingers) touches.push_back(finger.touch);
  return touches;
}

bool Input::BackKeyDown() { return back_key_down; }

int Input::DragThreshold() { return QGuiApplication::styleHints()->startDragDistance(); }
void Input::SetDragThreshold(int pixels) { QGuiApplication::styleHints()->setStartDragDistance(pixels); }

// A filter sees an event before the window does, so the finger is listed by the time a press
// handler runs.
InputCollector::InputCollector(QWindow& window) : window_(window) { window.installEventFilter(this); }

// The list outlives the collector and would hand its fingers to the next one.
InputCollector::~InputCollector() { fingers.clear(); }

void InputCollector::BeginFrame() {
  for (Finger& finger : fingers) {
    // The first frame leaves a new finger at its press point, as Began with no delta.
    if (!std::exchange(finger.seen, true)) continue;
    Touch& touch = finger.touch;
    touch.delta = finger.latest - std::exchange(touch.position, finger.latest);
    // A finger moves first and ends in the next frame, or a swipe within one frame would read as a tap.
    const bool moves = !touch.delta.isNull() && finger.ending != TouchPhase::Canceled;
    touch.phase = moves ? TouchPhase::Moved : finger.ending.value_or(TouchPhase::Stationary);
  }
}

void InputCollector::EndFrame() {
  std::erase_if(fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
  back_key_down = false;
}

void InputCollector::SetPaused(bool paused) {
  paused_ = paused;
  CancelTouches();
}

std::optional<WheelTurn> InputCollector::TakeWheel() { return std::exchange(wheel_, std::nullopt); }

bool InputCollector::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (paused_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      // Qt may also make mouse events from touches, which would add a second finger.
      const bool made_from_touch = mouse.deviceType() == QInputDevice::DeviceType::TouchScreen;
      // A move carries no button, so it is let in by type. Without a pressed mouse finger, Track
      // ignores it.
      if (!made_from_touch && (mouse.button() == Qt::LeftButton || event->type() == QEvent::MouseMove)) {
        Track(kMouseFinger, ToScreen(mouse.position()), mouse.points().front().state());
      }
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
        Track(point.id(), ToScreen(point.position()), point.state());
      }
      break;
    case QEvent::TouchCancel:
      CancelTouches();
      break;
    case QEvent::Wheel: {
      const auto& turn = *static_cast<QWheelEvent*>(event);
      const double earlier = wheel_ ? wheel_->notches : 0;
      // Turns within one frame add up: two of -120 make -2 notches, at the later position.
      wheel_ = {ToScreen(turn.position()), earlier + turn.angleDelta().y() / kWheelStepsPerNotch};
      break;
    }
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      // The flag holds until EndFrame even if the key is released sooner. Auto-repeat is left out,
      // so a held key counts once.
      back_key_down |= (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat();
      break;
    }
    default:
      break;
  }
  return false;
}

QPointF InputCollector::ToScreen(QPointF window_position) const {
  // Qt measures y downwards: in a window 960 high, 900 becomes 60.
  return {window_position.x(), window_.height() - window_position.y()};
}

}  // namespace valmora
