/*
 * Converts text to finite doubles with std::from_chars, which ignores the locale. Both public
 * functions first normalise the commas in a copy, each by its own rule, and then share Parse.
 */
#include "imaging/string_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/base/text.h"

namespace valmora::StringUtils {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kQuotedLength = 32;

double Parse(std::string_view text) {
  // For text that is all white space, npos + 1 wraps to 0 and leaves an empty number, which is
  // refused below.
  std::string_view number = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  number.remove_prefix(std::min(number.find_first_not_of(kWhiteSpace), number.size()));
  // std::from_chars takes no leading plus. "+-1" keeps its plus so that it is refused rather than
  // read as -1.
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);

  double value = 0;
  const char* const end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Catches trailing text as well as "nan" and "inf", which std::from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw std::invalid_argument(Format("\"{0}\" is not a number", text.substr(0, kQuotedLength)));
  }
  return value;
}

}  // namespace

double ConvertStringToDouble(std::string_view text) {
  std::string number(text);
  std::ranges::replace(number, ',', '.');
  return Parse(number);
}

double ParseInvariantDouble(std::string_view text) {
  std::string number(text);
  const auto digits_end = number.begin() + std::min(number.find_first_of(".eE"), number.size());
  const auto digits = std::find_if(number.begin(), digits_end, [](char c) { return c >= '0' && c <= '9'; });
  // Commas go only between the first digit and the point or exponent: "1,000.5" becomes "1000.5",
  // while ",1" and "0.5,1" keep theirs and fail. Group sizes are not checked, so "1,0" reads as
  // 10.
  number.erase(std::remove(digits, digits_end, ','), digits_end);
  return Parse(number);
}

}  // namespace valmora::StringUtils
