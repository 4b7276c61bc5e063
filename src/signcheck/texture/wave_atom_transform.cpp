/*
 * Splits an image's spectrum into cells and turns each into a small square of coefficients. The
 * image is transformed once; for each scale, smooth windows pick the frequencies of a cell, which
 * are wrapped into a square of twice the cell width and transformed back. The divisions along the
 * way keep the total energy equal to the image's.
 */
#include "signcheck/texture/wave_atom_transform.h"

#include <numbers>
#include <opencv2/core.hpp>

#include "signcheck/texture/wave_atom_windows.h"

namespace valmora::SignCheckVq {
namespace {

void TransformInPlace(ComplexMatrix& matrix, int flags) {
  static_assert(sizeof(ComplexValue) == sizeof(cv::Vec2f));
  // The view borrows the vector's memory. As source and destination have the same size and type,
  // cv::dft writes into it and does not allocate another buffer.
  cv::Mat view(matrix.N, matrix.N, CV_32FC2, matrix.Values.data());
  cv::dft(view, view, flags);
}

void Divide(ComplexMatrix& matrix, double divisor) {
  for (ComplexValue& value : matrix.Values) value = value.GetDivideValue(divisor);
}

// One frequency of a cell's window along one axis.
struct Tap {
  // The same frequency has two places: its index modulo the image side, and its index modulo the
  // cell's side.
  int in_spectrum;
  int in_cell;
  ComplexValue weight;
};

using Taps = std::vector<Tap>;

struct CellWindow {
  Taps positive;
  Taps negative;
};

// The remainder of a negative number is negative in C++, hence the second step: -3 with period 128
// becomes 125.
int Wrapped(int index, int period) { return (index % period + period) % period; }

CellWindow WindowOf(int cell, int cell_width, int image_side) {
  const bool even = cell % 2 == 0;
  // These bounds are where the window of an even or odd cell falls to zero, so they must change
  // together with G::g. Cell 3 of width 4 runs from 10.67 to 18.67, which gives the frequencies 11
  // to 18. A range spans twice the cell width, so each place in the cell is filled once.
  const double from = cell_width * cell - (even ? 2.0 / 3 : 1.0 / 3) * cell_width;
  const double to = cell_width * cell + (even ? 4.0 / 3 : 5.0 / 3) * cell_width;
  const auto taps = [&](double low, double high, ComplexValue (*window)(double, int)) {
    Taps range;
    for (int frequency = MatLabFuncs::Ceil(low); frequency <= MatLabFuncs::Floor(high); ++frequency) {
      range.push_back({Wrapped(frequency, image_side), Wrapped(frequency, 2 * cell_width),
                       window(1.0 * frequency / cell_width * std::numbers::pi, cell)});
    }
    return range;
  };
  return {taps(from, to, KF_RT::kf_rt), taps(-to, -from, KF_LF::kf_lf)};
}

// Adds the windowed part of the spectrum, wrapped around, to a cell.
void UprateRes(ComplexMatrix& cell, const Taps& rows, const Taps& columns, const ComplexMatrix& spectrum) {
  for (const Tap& row : rows) {
    for (const Tap& column : columns) {
      const ComplexValue window = row.weight.GetMultValue(column.weight).GetConjValue();
      ComplexValue& sum = cell(row.in_cell, column.in_cell);
      // Adds instead of assigning, because two calls with opposite signs fill the same places.
      sum = sum.GetAddValue(window.GetMultValue(spectrum(row.in_spectrum, column.in_spectrum)));
    }
  }
}

// The first family pairs frequencies of equal sign, the second those of opposite sign.
ComplexMatrix CellOf(int family, const CellWindow& rows, const CellWindow& columns, int side,
                     const ComplexMatrix& spectrum) {
  ComplexMatrix sum(side);
  // The two halves are conjugates of each other for a real image, so their sum transforms back to
  // real coefficients. With one half alone the imaginary parts would carry part of the result.
  UprateRes(sum, rows.positive, family == 0 ? columns.positive : columns.negative, spectrum);
  UprateRes(sum, rows.negative, family == 0 ? columns.negative : columns.positive, spectrum);
  ComplexMatrix cell = Furie::GetIFFT2(std::move(sum));
  // Multiplies by the side. The inverse has already divided by its square, which leaves 1 / side
  // and keeps the energy.
  Divide(cell, 1.0 / side);
  return cell;
}

}  // namespace

ComplexMatrix Furie::GetFFT2(const cv::Mat1d& numbers) {
  CV_Assert(numbers.rows == numbers.cols);
  ComplexMatrix spectrum(numbers.rows);
  std::transform(numbers.begin(), numbers.end(), spectrum.Values.begin(),
                 [](double number) { return ComplexValue(number, 0); });
  TransformInPlace(spectrum, cv::DFT_COMPLEX_OUTPUT);
  return spectrum;
}

ComplexMatrix Furie::GetIFFT2(ComplexMatrix spectrum) {
  TransformInPlace(spectrum, cv::DFT_INVERSE);
  Divide(spectrum, spectrum.N * spectrum.N);
  return spectrum;
}

std::optional<WaveAtomCoefficients> FWA2::fwa2(const cv::Mat1d& image, std::string_view type,
                                               std::string_view pattern) {
  // An image with a side below 32 has a highest frequency below 16 and gives nothing.
  const auto scales = FREQ_PAT::freq_pat(image.rows / 2, pattern);
  if (type != "directional" || !scales) return std::nullopt;
  ComplexMatrix spectrum = Furie::GetFFT2(image);
  Divide(spectrum, image.rows);

  WaveAtomCoefficients coefficients;
  int cell_width = 1;
  for (const std::vector<int>& used : *scales) {
    const int cells = static_cast<int>(used.size());
    std::vector<CellWindow> windows;
    for (int cell = 0; cell < cells; ++cell) windows.push_back(WindowOf(cell, cell_width, image.rows));

    for (int family = 0; family < 2; ++family) {
      CellGrid& grid = coefficients[family].emplace_back(cells);
      for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
          // A cell is left out only when both indices are low, where coarser scales cover the
          // spectrum. With {0, 1}, three of the four cells are computed.
          if (!used[row] && !used[column]) continue;
          grid(row, column) = CellOf(family, windows[row], windows[column], 2 * cell_width, spectrum);
        }
      }
    }
    // Must keep step with freq_pat, which assumes widths of 1, 2, 4 and 8 for its first four
    // scales.
    cell_width *= 2;
  }
  return coefficients;
}

}  // namespace valmora::SignCheckVq
