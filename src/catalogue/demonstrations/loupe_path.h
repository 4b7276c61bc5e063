// Where the magnifier goes inside a feature's frame: by itself, or after a finger.
#pragma once

#include <QPointF>
#include <random>

namespace valmora {

class LoupePath {
 public:
  explicit LoupePath(unsigned seed = std::random_device()()) : random_(seed) {}

  // The lower-left and upper-right corners of the frame in which the lens's centre stays.
  QPointF CoordsBl;
  QPointF CoordsTr;

  QPointF Centre() const { return (CoordsBl + CoordsTr) / 2; }

  // Moves each axis by at most `step`: first to a random place, then to and fro between the edges.
  QPointF Wander(QPointF position, double step);

  // An axis that would leave the frame stays, so that the lens slides along an edge.
  QPointF Drag(QPointF position, QPointF movement) const;

 private:
  std::minstd_rand random_;
  QPointF target_;
  bool has_target_ = false;
};

}  // namespace valmora
