// The identity of a note (value, modification, side) and its numbers and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace valmora {

enum class Nominal { Bnk5000, Bnk2000, Bnk1000, Bnk500, Bnk200, Bnk100, Bnk50, Bnk10, Bnk5, Unknown };

// The year of a note's design.
enum class Modification {
  Year1997,
  Year2001,
  Year2004,
  Year2010,
  Year2014,
  Year2015,
  Year2017,
  Year2018,
  Year2019,
  Year2020,
  Year2021,
  Year2022,
  Year2023,
  Year2024,
  Year2025,
  Year2026,
  Year2027,
  Year2028,
  Year2029,
  Year2030,
  Null,
  Unknown,
  NotComplete,
};

enum class Side { Front, Back, Unknown };

struct Banknote {
  valmora::Nominal Nominal = valmora::Nominal::Unknown;
  valmora::Modification Modification = valmora::Modification::Unknown;
  valmora::Side Side = valmora::Side::Unknown;

  // The value, the year and the side code (1 front, 2 back); each is 0 when not known.
  std::int64_t GetNominalLong() const;
  std::int64_t GetModificationLong() const;
  std::int64_t GetSideLong() const;

  // "5000 (2010) - Лицо", for logs and reports; not localised.
  std::string GetBnkFullName() const;

  bool operator==(const Banknote&) const = default;
};

// Tags scene objects with the note that they stand for.
enum class BanknoteTypes {
  None,
  Bnk5000_Front_2010,
  Bnk5000_Back_2010,
  Bnk5000_Front_1997,
  Bnk5000_Back_1997,
  Bnk1000_Front_2010,
  Bnk1000_Back_2010,
  Bnk1000_Front_2004,
  Bnk1000_Back_2004,
  Bnk1000_Front_1997,
  Bnk1000_Back_1997,
  Bnk2000,
  Bnk500,
  Bnk200,
  Bnk100,
  Bnk50,
};

// The enumerator's name, for logs and debug texts: "Bnk5000", "Year2010", "Front".
std::string ToText(Nominal nominal);
std::string ToText(Modification modification);
std::string ToText(Side side);

namespace Convertors {

// The text must match exactly ("5000", "2010", "1"); any other gives Unknown.
Nominal GetNominalByStr(std::string_view text);
Modification GetModificationByStr(std::string_view text);
Side GetSideByStr(std::string_view text);

// "5000", "2010", "лицо"; empty when not known.
std::string GetNominalName(Nominal nominal);
std::string GetModificationName(Modification modification);
std::string GetSideName(Side side);

}  // namespace Convertors
}  // namespace valmora
