// The two-dimensional, directional wave-atom transform.
#pragma once

#include <array>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "signcheck/texture/complex_value.h"

namespace valmora::SignCheckVq {

// A square, stored row by row.
template <typename Element>
struct Matrix {
  explicit Matrix(int side = 0) : N(side), Values(static_cast<std::size_t>(side) * side) {}

  Element& operator()(int row, int column) { return Values[row * N + column]; }
  const Element& operator()(int row, int column) const { return Values[row * N + column]; }

  int N;
  std::vector<Element> Values;
};

using ComplexMatrix = Matrix<ComplexValue>;

// The frequency cells of one scale s. A cell is empty, or holds 2^s by 2^s coefficients.
using CellGrid = Matrix<ComplexMatrix>;

// Two families of directions, each with the grids of the scales from 1 up.
using WaveAtomCoefficients = std::array<std::vector<CellGrid>, 2>;

// Fourier transforms in single precision. Only the inverse divides by the number of elements.
namespace Furie {
ComplexMatrix GetFFT2(const cv::Mat1d& numbers);
ComplexMatrix GetIFFT2(ComplexMatrix spectrum);
}  // namespace Furie

namespace FWA2 {
// Nothing unless the type is "directional" and the pattern "p".
std::optional<WaveAtomCoefficients> fwa2(const cv::Mat1d& image, std::string_view type,
                                         std::string_view pattern);
}  // namespace FWA2

}  // namespace valmora::SignCheckVq
