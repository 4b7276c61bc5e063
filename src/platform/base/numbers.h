// The project's one way of turning a computed value into an integer.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace valmora {

// The nearest integer, halves going to the even one. Throws when no int holds the value.
inline int RoundToEven(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
    throw std::overflow_error("Value was either too large or too small for an integer");
  }
  return static_cast<int>(rounded);
}

}  // namespace valmora
