// A complex number that computes in double precision and keeps single. The networks are trained on
// statistics with exactly this rounding.
#pragma once

#include <cmath>

namespace valmora::SignCheckVq {

struct ComplexValue {
  ComplexValue() = default;
  ComplexValue(double real, double imaginary)
      : Real(static_cast<float>(real)), Complex(static_cast<float>(imaginary)) {}

  // e to the power of i times the angle.
  static ComplexValue Phase(double angle) {
    const double rounded = static_cast<float>(angle);
    return {std::cos(rounded), std::sin(rounded)};
  }

  ComplexValue GetMultValue(double factor) const {
    const double rounded = static_cast<float>(factor);
    return {Real * rounded, Complex * rounded};
  }
  ComplexValue GetMultValue(const ComplexValue& factor) const {
    const double real = factor.Real;
    const double imaginary = factor.Complex;
    return {Real * real - Complex * imaginary, Complex * real + Real * imaginary};
  }
  ComplexValue GetDivideValue(double divisor) const {
    const double rounded = static_cast<float>(divisor);
    return {Real / rounded, Complex / rounded};
  }
  ComplexValue GetConjValue() const { return {Real, -Complex}; }
  ComplexValue GetAddValue(const ComplexValue& other) const {
    return {double{Real} + other.Real, double{Complex} + other.Complex};
  }

  float Real = 0;
  float Complex = 0;  // The imaginary part.
};

}  // namespace valmora::SignCheckVq
