/*
 * Places children and hides turned-away nodes at the end of each frame, from the geometry of that
 * moment, so no change signals are needed.
 */
#include "platform/engine/widgets/layout.h"

namespace valmora {

void LayoutGroup::LateUpdate() {
  Node& group = *GetNode();
  QList<Node*> children = group.Children();
  children.removeIf([](const Node* child) { return !child->isVisible(); });
  // Also keeps the division by the count below from meeting zero.
  if (children.isEmpty()) return;

  const auto count = static_cast<double>(children.size());
  const QPointF padding(LeftPadding + RightPadding, TopPadding + BottomPadding);
  QPointF share = QPointF(group.width(), group.height()) - padding;
  double& along = IsVertical ? share.ry() : share.rx();
  // Three children in a height of 110 with spacing 10 get (110 - 20) / 3 = 30 each.
  along = (along - Spacing * (count - 1)) / count;

  QPointF corner(LeftPadding, -TopPadding);
  for (Node* child : children) {
    const QPointF size = Expands ? share : QPointF(child->width(), child->height());
    child->SetAnchors({0, 1}, {0, 1});
    child->SetOffsets(corner - QPointF(0, size.y()), corner + QPointF(size.x(), 0));
    corner += IsVertical ? QPointF(0, -size.y() - Spacing) : QPointF(size.x() + Spacing, 0);
  }
  if (IsVertical) {
    // The loop adds a spacing after the last child too, so one is taken off again.
    group.setImplicitHeight(-corner.y() - Spacing + BottomPadding);
  } else {
    group.setImplicitWidth(corner.x() - Spacing + RightPadding);
  }
}

void OneSided::LateUpdate() {
  Node& node = *GetNode();
  const QPointF origin = node.ToScreen({0, 0});
  const QPointF right = node.ToScreen({1, 0}) - origin;
  const QPointF up = node.ToScreen({0, 1}) - origin;
  // Right (1, 0) and up (0, 1) give 1, the front; mirrored, right is (-1, 0) and gives -1. Edge-on
  // gives 0 and hides.
  node.setOpacity(right.x() * up.y() - right.y() * up.x() > 0 ? 1 : 0);
}

}  // namespace valmora
