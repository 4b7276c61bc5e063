/*
 * Writes numbers through one template over std::to_chars and fills numbered placeholders in a
 * single pass over the pattern.
 */
#include "platform/base/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace valmora {
namespace {

// Without a precision in `format`, to_chars gives the shortest digits that read back; with one,
// exactly that many decimals.
std::string NumberText(std::floating_point auto value, auto... format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 400> digits{};  // The largest double has 309 digits before the point.
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, format...).ptr};
}

}  // namespace

std::string ToText(double value) { return NumberText(value, std::chars_format::fixed); }
// Not routed through double, where 0.1F would become "0.10000000149011612" in place of "0.1".
std::string ToText(float value) { return NumberText(value, std::chars_format::fixed); }

std::string ToFixedText(double value, int decimals) {
  return NumberText(value, std::chars_format::fixed, decimals);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  const char* const end = pattern.data() + pattern.size();
  for (const char* at = pattern.data(); at != end; ++at) {
    if (*at == '{') {
      std::size_t index = 0;
      // For "{1}" this leaves index 1 and `close` at the brace, which the loop's own step then
      // passes. "{x}", or "{5}" with two arguments, falls through and is copied character by
      // character.
      const auto [close, error] = std::from_chars(at + 1, end, index);
      if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
        text += arguments.begin()[index];
        at = close;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

}  // namespace valmora
