// Number texts and "{0}" formatting, independent of the locale.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace valmora {

// The shortest text that reads back as the value: "0.5", "12", "NaN", "-Infinity".
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(std::integral auto value) { return std::to_string(value); }
inline std::string ToText(std::string_view text) { return std::string(text); }

// The value with exactly `decimals` digits after the point.
std::string ToFixedText(double value, int decimals);

// Replaces each "{n}" by the n-th argument. Other braces, and those inside arguments, stay.
std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

std::string Format(std::string_view pattern, const auto&... arguments) {
  return FormatTexts(pattern, {ToText(arguments)...});
}

}  // namespace valmora
