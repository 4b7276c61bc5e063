// Reads the numbers of the trained files, whatever the locale. White space may surround a number; any
// other text, and a number that is not finite, throws std::invalid_argument.
#pragma once

#include <string_view>

namespace valmora {
namespace StringUtils {

// A point or a comma is the decimal separator.
double ConvertStringToDouble(std::string_view text);

// A point is the decimal separator, and commas may group the digits before it.
double ParseInvariantDouble(std::string_view text);

}  // namespace StringUtils

// The analysis library's name for the same.
namespace VqStringUtils = StringUtils;

}  // namespace valmora
