/*
 * Moves a point inside a rectangle, either by itself from edge to edge or by a drag, treating x
 * and y separately.
 */
#include "catalogue/demonstrations/loupe_path.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace valmora {
namespace {

bool Within(double value, double low, double high) { return value >= low && value <= high; }

double Bounce(double position, double& target, double low, double high, double step) {
  // Arrival is judged on rounded values. The frame of arrival only picks the next edge, and the
  // point stays put.
  if (RoundToEven(position) != RoundToEven(target))
    return position + std::clamp(target - position, -step, step);
  target = RoundToEven(target) == RoundToEven(low) ? high : low;
  return position;
}

}  // namespace

QPointF LoupePath::Wander(QPointF position, double step) {
  // Outside the range, each frame aims at the centre, so the point comes back in before it seeks
  // an edge.
  if (!Within(position.x(), CoordsBl.x(), CoordsTr.x())) target_.setX(Centre().x());
  if (!Within(position.y(), CoordsBl.y(), CoordsTr.y())) target_.setY(Centre().y());
  if (CoordsBl == CoordsTr) return position;

  if (!has_target_) {
    has_target_ = true;
    std::uniform_real_distribution<double> share;
    // The first target is a random side and height; afterwards Bounce alternates the edges.
    target_.setX(std::lerp(1, 100, share(random_)) > 50 ? CoordsTr.x() : CoordsBl.x());
    target_.setY(std::lerp(CoordsBl.y(), CoordsTr.y(), share(random_)));
  }
  return {Bounce(position.x(), target_.rx(), CoordsBl.x(), CoordsTr.x(), step),
          Bounce(position.y(), target_.ry(), CoordsBl.y(), CoordsTr.y(), step)};
}

QPointF LoupePath::Drag(QPointF position, QPointF movement) const {
  const QPointF moved = position + movement;
  return {Within(moved.x(), CoordsBl.x(), CoordsTr.x()) ? moved.x() : position.x(),
          Within(moved.y(), CoordsBl.y(), CoordsTr.y()) ? moved.y() : position.y()};
}

}  // namespace valmora
