// How the wave-atom transform divides the spectrum: its cells, and the smooth window over each.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "signcheck/texture/complex_value.h"

namespace valmora::SignCheckVq {

namespace MatLabFuncs {
// A value within 1e-5 of an integer counts as that integer.
int Ceil(double x);
int Floor(double x);
}  // namespace MatLabFuncs

namespace FREQ_PAT {
// For each scale, which of its cells along one axis are used, up to the frequency `highest`. Nothing below
// 16, or for a pattern other than "p".
std::optional<std::vector<std::vector<int>>> freq_pat(int highest, std::string_view pattern);
}  // namespace FREQ_PAT

// The bump `g`, whose squares add up to one across neighbouring cells, and what it is built from.
namespace G {
double beta(double x);
double hf(double w);
double sf(double w);
double g(double w);
}  // namespace G

// The window of the n-th cell at the frequency w, on the positive and on the negative side.
namespace KF_RT {
ComplexValue kf_rt(double w, int n);
}
namespace KF_LF {
ComplexValue kf_lf(double w, int n);
}

}  // namespace valmora::SignCheckVq
