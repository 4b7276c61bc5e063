/*
 * Translates a banknote's nominal, modification and side between enumerators, numbers and texts.
 * The three tables hold the numbers, and each enumerator's value is its position in its table.
 * NumberOf and MemberOf are the two directions of that lookup, and the public functions differ in
 * how they word the result.
 */
#include "foundation/model/banknote.h"

#include <array>
#include <span>

#include "platform/base/text.h"

namespace valmora {
namespace {

// The number of each enumerator, by its value.
constexpr std::array kValues{5000, 2000, 1000, 500, 200, 100, 50, 10, 5};
// The order must follow the enumerators: a year inserted in the middle shifts the meaning of all
// those after it.
constexpr std::array kYears{1997, 2001, 2004, 2010, 2014, 2015, 2017, 2018, 2019, 2020,
                            2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030};
constexpr std::array kSideCodes{1, 2};

template <typename Enum>
int NumberOf(Enum member, std::span<const int> numbers) {
  const auto index = static_cast<std::size_t>(member);
  // A negative enumerator becomes a huge index in the cast, so this one comparison covers both
  // ends. 0 means that there is no number, which works because no table contains it.
  return index < numbers.size() ? numbers[index] : 0;
}

template <typename Enum>
Enum MemberOf(std::string_view text, std::span<const int> numbers) {
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    // The whole text must match: "500" is found at position 3 of the nominals, while " 500" or an
    // empty text gives Unknown.
    if (text == ToText(numbers[index])) return static_cast<Enum>(index);
  }
  return Enum::Unknown;
}

std::string TextOrEmpty(int number) { return number == 0 ? "" : ToText(number); }

}  // namespace

std::int64_t Banknote::GetNominalLong() const { return NumberOf(Nominal, kValues); }
std::int64_t Banknote::GetModificationLong() const { return NumberOf(Modification, kYears); }
std::int64_t Banknote::GetSideLong() const { return NumberOf(Side, kSideCodes); }

std::string Banknote::GetBnkFullName() const {
  // A 5000 note of 1997 seen from the front gives "5000 (1997) - Лицо". A nominal or year without
  // a number is shown as 0.
  return Format("{0} ({1}) - {2}", GetNominalLong(), GetModificationLong(),
                Side == valmora::Side::Front ? "Лицо" : "Оборот");
}

std::string ToText(Nominal nominal) {
  const int value = NumberOf(nominal, kValues);
  // The value is an int, so this calls the overload for numbers and not this function again.
  return value == 0 ? "Unknown" : "Bnk" + ToText(value);
}

std::string ToText(Modification modification) {
  // These two are checked before the table is used, so they keep their own names instead of
  // becoming "Unknown".
  if (modification == Modification::Null) return "NULL";
  if (modification == Modification::NotComplete) return "NotComplete";
  const int year = NumberOf(modification, kYears);
  return year == 0 ? "Unknown" : "Year" + ToText(year);
}

std::string ToText(Side side) {
  if (side == Side::Front) return "Front";
  return side == Side::Back ? "Back" : "Unknown";
}

namespace Convertors {

// Reads bare numbers such as "500". The "Bnk500" that ToText makes does not match and gives
// Unknown.
Nominal GetNominalByStr(std::string_view text) { return MemberOf<Nominal>(text, kValues); }
Modification GetModificationByStr(std::string_view text) { return MemberOf<Modification>(text, kYears); }
Side GetSideByStr(std::string_view text) { return MemberOf<Side>(text, kSideCodes); }

// Gives a text that GetNominalByStr can read back, or an empty one when the nominal has no number.
std::string GetNominalName(Nominal nominal) { return TextOrEmpty(NumberOf(nominal, kValues)); }

std::string GetModificationName(Modification modification) {
  return TextOrEmpty(NumberOf(modification, kYears));
}

// These words are for display: GetSideByStr reads the codes "1" and "2" and not these.
std::string GetSideName(Side side) {
  if (side == Side::Front) return "лицо";
  return side == Side::Back ? "оборот" : "";
}

}  // namespace Convertors
}  // namespace valmora
