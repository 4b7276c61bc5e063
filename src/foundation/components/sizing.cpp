/*
 * Computes a node's size from its parent's, once at the start or anew in each frame.
 */
#include "foundation/components/sizing.h"

namespace valmora {

void SetSizesFromParrent::Start() {
  const QSizeF size = GetNode()->parentItem()->size();
  GetNode()->SetSizeDelta(IsRotate ? QPointF(size.height(), size.width())
                                   : QPointF(size.width(), size.height()));
}

void SmartFit::Update() {
  Node& node = *GetNode();
  double width = FillWidth ? node.parentItem()->width() - 2 * Margin : node.SizeDelta().x();
  double height = FillHeight ? node.parentItem()->height() - 2 * Margin : node.SizeDelta().y();
  if (FillWidth && !FillHeight) height = width * AspectRatio;
  // With no side filled, a ratio of 1 or more keeps the height and sets the width from it, so
  // repeating this each frame gives the same size.
  if (!FillWidth && (FillHeight || AspectRatio >= 1)) width = height / AspectRatio;
  node.SetSizeDelta({width, height});
}

}  // namespace valmora
