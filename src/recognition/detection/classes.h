// What the two models can tell: the detector's classes and the year-print classifier's outputs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace valmora {

// The detector reports a class by its position in this list.
enum class Classes : std::int32_t {
  // Values are implicit, so the first class is 0 and each next one adds 1. Inserting or moving an
  // entry renumbers those after it, and YoloDetectResult::Decode, which merely casts the library's
  // number, would then report other classes without any error.
  Bnk50FrontFull,
  Bnk50FrontMod04,
  Bnk50FrontMod97,
  R_Word1,
  TvrWord1,
  RubWord1,
  Bnk50BackFull,
  Bnk50BackMod04,
  Bnk50BackMod97,
  Bnk100FrontFull,
  Bnk100FrontMod04,
  Bnk100FrontMod97,
  Bnk100BackFull,
  Bnk100BackMod04,
  Bnk100BackMod97,
  Bnk200FrontFull,
  R_Word2,
  TvrWord2,
  RubWord2,
  Bnk200BackFull,
  Bnk500FrontFull,
  // Mod97 comes before Mod04 here (21, then 22), while the 50 front has them the other way round
  // (1, then 2). A modification therefore cannot be reached by adding a fixed offset to its Full
  // class.
  Bnk500FrontMod97,
  Bnk500FrontMod04,
  Bnk500FrontMod10,
  Bnk500BackFull,
  Bnk500BackMod04,
  Bnk500BackMod10,
  Bnk500BackMod97,
  WordLey,
  Bnk500BackCircle,
  Bnk1000FrontFull,
  Bnk1000FrontMod04,
  Bnk1000FrontMod10,
  Bnk1000FrontMod97,
  Bnk1000BackFull,
  Bnk1000BackMod04,
  Bnk1000BackMod10,
  Bnk1000BackMod97,
  Bnk2000FrontFull,
  Bnk2000BackFull,
  Bnk5000FrontFull,
  Bnk5000FrontMod10,
  Bnk5000FrontMod97,
  Bnk5000BackFull,
  Bnk5000BackMod10,
  Bnk5000BackMod97,
  Bnk5BackFull,
  Bnk5FrontFull,
  Bnk5FrontNum,
  Bnk10BackFull,
  Bnk10FrontFull,
  Bnk10FrontNum,
  Bnk10FrontTower1,
  Bnk50FrontNum,
  Bnk100FrontNum,
  Bnk500FrontNum,
  Bnk10FrontTower2,
  Bnk5BackNum,
  Bnk10BackNum,
  Bnk50BackNum,
  Bnk100BackNum,
  Bnk500BackNum,
  Year1,
  Year2,
  TvrR,
  T,
  U,
  Syach,
  Ne,
  Eto,
  Herb,
  Bnk5000Front23Full,
  Bnk5000Back23Full,
  Year23,
  U_New,
  B_New,
  L_New,
};

// L_New is 76, which makes 77 classes. This rests on L_New being the last entry: a class added
// after it must take its place here, or ClassNamed will not search that far.
inline constexpr int kClassCount = static_cast<int>(Classes::L_New) + 1;

// clang-format off
inline constexpr std::array<std::string_view, kClassCount> kClassNames = {
    "Bnk50FrontFull", "Bnk50FrontMod04", "Bnk50FrontMod97", "R_Word1", "TvrWord1", "RubWord1",
    "Bnk50BackFull", "Bnk50BackMod04", "Bnk50BackMod97", "Bnk100FrontFull", "Bnk100FrontMod04",
    "Bnk100FrontMod97", "Bnk100BackFull", "Bnk100BackMod04", "Bnk100BackMod97", "Bnk200FrontFull",
    "R_Word2", "TvrWord2", "RubWord2", "Bnk200BackFull", "Bnk500FrontFull", "Bnk500FrontMod97",
    "Bnk500FrontMod04", "Bnk500FrontMod10", "Bnk500BackFull", "Bnk500BackMod04", "Bnk500BackMod10",
    "Bnk500BackMod97", "WordLey", "Bnk500BackCircle", "Bnk1000FrontFull", "Bnk1000FrontMod04",
    "Bnk1000FrontMod10", "Bnk1000FrontMod97", "Bnk1000BackFull", "Bnk1000BackMod04", "Bnk1000BackMod10",
    "Bnk1000BackMod97", "Bnk2000FrontFull", "Bnk2000BackFull", "Bnk5000FrontFull", "Bnk5000FrontMod10",
    "Bnk5000FrontMod97", "Bnk5000BackFull", "Bnk5000BackMod10", "Bnk5000BackMod97", "Bnk5BackFull",
    "Bnk5FrontFull", "Bnk5FrontNum", "Bnk10BackFull", "Bnk10FrontFull", "Bnk10FrontNum", "Bnk10FrontTower1",
    "Bnk50FrontNum", "Bnk100FrontNum", "Bnk500FrontNum", "Bnk10FrontTower2", "Bnk5BackNum", "Bnk10BackNum",
    "Bnk50BackNum", "Bnk100BackNum", "Bnk500BackNum", "Year1", "Year2", "TvrR", "T", "U", "Syach", "Ne",
    "Eto", "Herb", "Bnk5000Front23Full", "Bnk5000Back23Full", "Year23", "U_New", "B_New", "L_New"};
// clang-format on

constexpr std::optional<Classes> ClassNamed(std::string_view name) {
  // The position in the names serves as the class number, so both lists must keep the same order.
  // For example, "WordLey" stands at index 28, the value of Classes::WordLey.
  for (int index = 0; index < kClassCount; ++index) {
    // The comparison is exact, including case and underscores.
    if (kClassNames[index] == name) return static_cast<Classes>(index);
  }
  // No class can stand for "not found", because 0 is already Bnk50FrontFull.
  return std::nullopt;
}

// In the order of the classifier's probabilities. 1 and 2 are the two letterings of the year.
enum class ClassificationClasses : std::int32_t { Fake1, Fake2, Orig1, Orig2 };

}  // namespace valmora
