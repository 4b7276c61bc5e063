// Room on and around the note: the marks of features that lie close together stand apart, so that each
// of them can be tapped, and the note keeps clear of a button beside it.
#pragma once

#include <QPointF>
#include <vector>

#include <QRectF>

#include "platform/engine/scene/component.h"

namespace valmora {

// How far to move round marks of these diameters, centred on these points, so that no two of them
// overlap. Marks move away from each other and no further than they must; a mark with room stays put.
std::vector<QPointF> SpreadApart(const std::vector<QPointF>& points, const std::vector<double>& diameters);

// On the node that holds the marks of a note: moves each mark off its feature's point by as much as its
// neighbours need, whatever the size of the note on the screen. The anchors stay on the features.
class MarkSpreader : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Update() override;
};

// How far to raise the lower edge of `area` so that a note of that aspect ratio (width over height), fitted
// inside it and centred, stays `gap` clear of `button`: 0 when it does so already. Both rectangles are in one
// frame with y pointing up, so that a rectangle's top() is its lower edge.
double LiftClearOf(const QRectF& area, double aspect, const QRectF& button, double gap);

class AllSignsSceneImposer;

// On the note's canvas: raises its lower edge inside the zoomable area, as little as it must, where the
// note would otherwise lie under the button. Zoom and pan do not move that edge.
class NoteClearance : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::AllSignsSceneImposer* imposer MEMBER imposer_)
  Q_PROPERTY(valmora::Node* button MEMBER button_)
  Q_PROPERTY(double gap MEMBER gap_)

 protected:
  void Update() override;

 private:
  AllSignsSceneImposer* imposer_ = nullptr;
  Node* button_ = nullptr;
  double gap_ = 0;
};

}  // namespace valmora
