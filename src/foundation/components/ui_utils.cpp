/*
 * Relates screen pixels to the interface: where a touch falls in a node, whether a gesture belongs
 * to a remembered press, and how far a finger must move to drag.
 */
#include "foundation/components/ui_utils.h"

#include "platform/base/numbers.h"
#include "platform/engine/device/screen.h"

namespace valmora {

QPointF UiUtils::GetPositionOnUi(QPointF position, const Node& screenRT, const Node& uiRT) {
  const QRectF screen(screenRT.ScreenCorners()[0], screenRT.ScreenCorners()[2]);
  const QRectF area(uiRT.ScreenCorners()[0], uiRT.ScreenCorners()[2]);
  const double x = screen.x() + position.x() / Screen::Width() * screen.width();
  const double y = screen.y() + position.y() / Screen::Height() * screen.height();
  // The fractions are not clamped: a value below 0 or above 1 means that the point lies outside
  // the node.
  return {(x - area.x()) / area.width(), (y - area.y()) / area.height()};
}

bool IsSamePress(const std::optional<QPointF>& press, QPointF first_position) {
  constexpr double kTolerance = 5;
  if (!press) return false;
  const QPointF apart = first_position - *press;
  return std::abs(apart.x()) < kTolerance && std::abs(apart.y()) < kTolerance;
}

std::optional<Touch> TouchManager::GetOneTouch() {
  const std::vector<Touch> touches = Input::Touches();
  return touches.size() == 1 ? std::optional(touches.front()) : std::nullopt;
}

void SetCurrentDragThreshold::Start() {
  // Taking the longer side gives the same threshold in portrait and landscape.
  const double longer_side = std::max(Screen::Width(), Screen::Height());
  Input::SetDragThreshold(RoundToEven(longer_side / Screen::kReferenceCanvas.height() * DragThreshold));
}

}  // namespace valmora
