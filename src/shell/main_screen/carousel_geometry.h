// Where the carousel's notes stand. Nine of them share a ring of slots, -4 to 4, with slot 0 in front.
// The carousel's position is its turn in items: at position p the item of slot -p is in front.
#pragma once

#include <QSizeF>
#include <QVector3D>
#include <array>
#include <optional>

namespace valmora::Carousel {

inline constexpr int kItems = 9;
inline constexpr int kHalf = kItems / 2;

// Lengths are in the units of the carousel's root.
struct Shape {
  float step = 110;       // sideways, between neighbouring slots
  float depth = 100;      // away from the viewer, per slot
  float fog = 0.1f;       // per slot
  float camera_size = 1;  // half the height that the camera sees
  float picture_width = 1;
  QSizeF screen;
  bool landscape = false;

  // The step on this screen: one longer than 16:9 pulls the items together.
  float ScaledStep() const;
};

struct Placement {
  float scale = 1;
  QVector3D position;
  float fog = 0;  // the opacity of the white veil
};

using Slots = std::array<Placement, kItems>;

Slots LayOutSlots(const Shape& shape);

// The position less whole turns: about -4 to 5.
float Fold(float position);

// Where the item that has `slot` at position 0 stands at `position`.
Placement Place(const Slots& ring, int slot, float position);

// The slot, at position 0, of the item in front; none while the carousel stands between two.
std::optional<int> FrontSlot(float position);

}  // namespace valmora::Carousel
