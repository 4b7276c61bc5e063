/*
 * Computes a fixed ring of placements for a screen, then finds each item's place by blending two
 * neighbouring slots. Positions may run on over many turns: Place and FrontSlot both fold them
 * first.
 */
#include "shell/main_screen/carousel_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace valmora::Carousel {
namespace {

constexpr float kTolerance = 0.001f;
constexpr float kFrontReach = 0.3f;
constexpr int kSlotsSeenInLandscape = 2;

// 1 on a 16:9 screen, less on a longer one.
float AspectCorrection(QSizeF screen) {
  const auto [short_side, long_side] = std::minmax({screen.width(), screen.height()});
  return 1.7777778f / static_cast<float>(long_side / short_side);
}

Placement SlotPlacement(const Shape& shape, int slot) {
  const int distance = std::abs(slot);
  // The front slot gets 4 * 0.15 + 0.7 = 1.3 and the outermost 0.7.
  const float size = (kHalf - distance) * 0.6f * 0.25f + 0.7f;
  const float scale = size * (shape.camera_size / shape.picture_width) * 0.9765625f;
  // In landscape, slots 3 and 4 on either side stand in the middle, behind the front item.
  const bool behind_front = shape.landscape && distance > kSlotsSeenInLandscape;
  return {
      .scale = shape.landscape ? scale * 2.25f : scale,
      .position = {behind_front ? 0 : shape.ScaledStep() * slot, 0,
                   distance * shape.depth * AspectCorrection(shape.screen)},
      .fog = distance * shape.fog,
  };
}

}  // namespace

float Shape::ScaledStep() const { return step * AspectCorrection(screen); }

Slots LayOutSlots(const Shape& shape) {
  Slots ring;
  for (int slot = -kHalf; slot <= kHalf; ++slot) ring[slot + kHalf] = SlotPlacement(shape, slot);
  return ring;
}

float Fold(float position) {
  constexpr float kLowest = -kHalf - kTolerance;
  constexpr float kHighest = kHalf + 1 + kTolerance;
  // 14 folds to 5. The range is slightly wider than a turn, so rounding at its ends causes no
  // jump.
  if (position > kHighest) return position - kItems * std::ceil((position - kHighest) / kItems);
  if (position < kLowest) return position + kItems * std::ceil((kLowest - position) / kItems);
  return position;
}

Placement Place(const Slots& ring, int slot, float position) {
  const float folded = Fold(position);
  float place = folded + slot;
  if (place > kHalf) place -= kItems;
  // Must follow the line above: 4.3 becomes -4.7 and then 4.3 again, which keeps it in the gap
  // between the last slot and the first.
  if (place < -kHalf) place += kItems;

  const int nearest = RoundToEven(place);
  const bool on_slot = std::abs(place - nearest) < kTolerance;
  const int low = on_slot || place > nearest ? nearest : nearest - 1;
  const int high = on_slot ? nearest : low + 1;

  // Past either end, an item is on its way from the last slot to the first.
  const Placement& from = std::abs(low) > kHalf ? ring.back() : ring[low + kHalf];
  const Placement& to = std::abs(high) > kHalf ? ring.front() : ring[high + kHalf];
  // `slot` is whole, so the folded position has the same fraction as the place.
  const float progress = folded - std::floor(folded);
  const auto blend = [progress](auto a, auto b) { return a + (b - a) * progress; };
  return {blend(from.scale, to.scale), blend(from.position, to.position), blend(from.fog, to.fog)};
}

std::optional<int> FrontSlot(float position) {
  const float folded = Fold(position);
  const int nearest = RoundToEven(folded);
  if (std::abs(folded - nearest) > kFrontReach) return std::nullopt;
  // At 5 the front item is that of slot 4, since 5 + 4 is one whole turn.
  return nearest > kHalf ? kHalf : -nearest;
}

}  // namespace valmora::Carousel
