// The sides of the specimen series, and how they are written: "5000-2010-1".
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valmora::specimens {

inline constexpr int kFront = 1;
inline constexpr int kBack = 2;

struct NoteSide {
  int value = 0;
  int year = 0;
  int side = kFront;

  bool IsFront() const { return side == kFront; }
  NoteSide OtherSide() const { return {value, year, IsFront() ? kBack : kFront}; }
  std::string Text() const;

  auto operator<=>(const NoteSide&) const = default;
};

// All 46 sides, by value, year and side.
const std::vector<NoteSide>& AllSides();

// Nothing unless the text names a side of the series.
std::optional<NoteSide> ParseNoteSide(std::string_view text);

}  // namespace valmora::specimens
