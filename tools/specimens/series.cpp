/*
 * Holds the table of values and years, and expands it once into the list of sides that AllSides
 * shares and ParseNoteSide looks through.
 */
#include "specimens/series.h"

namespace valmora::specimens {
namespace {

struct Issues {
  int value;
  std::vector<int> years;
};

std::vector<NoteSide> ListSides() {
  const Issues series[] = {
      {5, {1997}},
      {10, {1997, 2004}},
      {50, {1997, 2004}},
      {100, {1997, 2004, 2014, 2015, 2018, 2022}},
      {200, {2017}},
      {500, {1997, 2004, 2010}},
      {1000, {1997, 2004, 2010, 2025}},
      {2000, {2017}},
      {5000, {1997, 2010, 2023}},
  };
  std::vector<NoteSide> sides;
  // The table is ascending and the front is pushed before the back, so the list comes out in the
  // order in which NoteSide compares.
  for (const auto& [value, years] : series) {
    for (const int year : years) {
      sides.push_back({value, year, kFront});
      sides.push_back({value, year, kBack});
    }
  }
  return sides;
}

}  // namespace

std::string NoteSide::Text() const {
  return std::to_string(value) + "-" + std::to_string(year) + "-" + std::to_string(side);
}

const std::vector<NoteSide>& AllSides() {
  static const std::vector<NoteSide> sides = ListSides();
  return sides;
}

std::optional<NoteSide> ParseNoteSide(std::string_view text) {
  for (const NoteSide& side : AllSides()) {
    // Comparing whole texts admits only the exact spelling: "5-1997-1" is found, "05-1997-1" is
    // not.
    if (side.Text() == text) return side;
  }
  return std::nullopt;
}

}  // namespace valmora::specimens
