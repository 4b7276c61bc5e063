/*
 * Decides which cells each scale uses and computes the complex weight of a frequency in a cell.
 * The weight is a smooth bump, built up from beta through hf and sf to g, and turned by a phase
 * that depends on the cell and the frequency.
 */
#include "signcheck/texture/wave_atom_windows.h"

#include <algorithm>
#include <numbers>

#include "platform/base/numbers.h"

namespace valmora::SignCheckVq {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;

constexpr double kInverseSqrt2 = 0.7071067811865475;

bool IsNearlyWhole(double x) { return std::abs(x - std::nearbyint(x)) < 1e-5; }

// `side` is 1 for the positive frequencies and -1 for the negative ones.
ComplexValue Window(double w, int n, int side) {
  // The bump is lopsided, so neighbouring cells use it mirrored to make their slopes meet.
  // Negative frequencies mirror it once more.
  const int mirror = n % 2 == 0 ? side : -side;
  const double bump = G::g(mirror * (w - side * pi * (n + 0.5)));
  const ComplexValue turned = ComplexValue::Phase(side * (n + 0.5) * (pi / 2)).GetMultValue(bump);
  return ComplexValue::Phase(-w / 2).GetMultValue(turned);
}

}  // namespace

int MatLabFuncs::Ceil(double x) { return RoundToEven(IsNearlyWhole(x) ? x : std::ceil(x)); }

// For a value that is not whole, one below the ceiling is the floor: 2.67 gives 2.
int MatLabFuncs::Floor(double x) { return RoundToEven(IsNearlyWhole(x) ? x : std::ceil(x) - 1); }

std::optional<std::vector<std::vector<int>>> FREQ_PAT::freq_pat(int highest, std::string_view pattern) {
  if (highest < 16 || pattern != "p") return std::nullopt;
  std::vector<std::vector<int>> scales{{1, 1}, {0, 1}, {0, 1, 1, 1}};
  int cell_width = 4;
  for (int covered = 16; covered < highest;) {
    scales.back().insert(scales.back().end(), 2, 1);
    const int next_covered = std::min(4 * covered, highest);
    cell_width *= 2;
    // For a highest frequency of 64 the width is 8: (16 + 8) / 8 = 3 unused cells, then (64 - 16 -
    // 8) / 8 = 5 used ones.
    std::vector<int> cells((covered + cell_width) / cell_width, 0);
    cells.insert(cells.end(), std::max(0, (next_covered - covered - cell_width) / cell_width), 1);
    scales.push_back(std::move(cells));
    covered = next_covered;
  }
  return scales;
}

double G::beta(double x) { return (1 - std::cos(pi * x)) / 2; }

double G::hf(double w) {
  double turn = w + pi;
  while (turn < 0) turn += 2 * pi;
  // The remainder keeps its sign, so the angle had to be made non-negative first.
  const double distance = std::abs(std::fmod(turn, 2 * pi) - pi);
  if (distance <= pi / 3) return sqrt2;
  if (distance >= 2 * pi / 3) return 0;
  // Halfway down the slope, at pi / 2, beta is 0.5 and the result is 1.
  return sqrt2 * std::cos(pi / 2 * beta(distance * (3 / pi) - 1));
}

double G::sf(double w) {
  const double distance = std::abs(w);
  if (distance <= 2 * pi / 3 || distance > 8 * pi / 3) return 0;
  return (distance < 4 * pi / 3 ? hf(w / 2 + pi) : hf(w / 4)) * kInverseSqrt2;
}

// The shift moves the interval onto -8 pi / 3 to -2 pi / 3, one of sf's two lobes.
double G::g(double w) { return w > -7 * pi / 6 && w < 5 * pi / 6 ? std::abs(sf(w - 3 * pi / 2)) : 0; }

ComplexValue KF_RT::kf_rt(double w, int n) { return Window(w, n, 1); }

ComplexValue KF_LF::kf_lf(double w, int n) { return Window(w, n, -1); }

}  // namespace valmora::SignCheckVq
