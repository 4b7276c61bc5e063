// Where a finger is.
#pragma once

#include <optional>

#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"

namespace valmora {

namespace UiUtils {
// Where a position in screen pixels falls in `uiRT`, as fractions from its lower-left corner. `screenRT`
// covers the screen.
QPointF GetPositionOnUi(QPointF position, const Node& screenRT, const Node& uiRT);
}  // namespace UiUtils

// Whether a gesture began at the remembered press: less than 5 pixels from it on both axes.
bool IsSamePress(const std::optional<QPointF>& press, QPointF first_position);

namespace TouchManager {
// The touch, when there is exactly one.
std::optional<Touch> GetOneTouch();
}  // namespace TouchManager

// Scales the drag threshold with the screen's longer side.
class SetCurrentDragThreshold : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int dragThreshold MEMBER DragThreshold)

 public:
  int DragThreshold = 0;  // Pixels on a screen 2560 long.

 protected:
  void Start() override;
};

}  // namespace valmora
