/*
 * Checks the conversions between a note's enumerators, numbers and texts in both directions,
 * including inputs and members that are not known.
 */
#include "foundation/model/banknote.h"

#include <gtest/gtest.h>

namespace valmora {
namespace {

using namespace Convertors;

TEST(Banknote, TextsAndNumbersConvertBothWays) {
  const Banknote note{GetNominalByStr("100"), GetModificationByStr("2014"), GetSideByStr("2")};
  EXPECT_EQ(note, (Banknote{Nominal::Bnk100, Modification::Year2014, Side::Back}));
  EXPECT_EQ(note.GetSideLong(), 2);
  EXPECT_EQ(note.GetBnkFullName(), "100 (2014) - Оборот");
  EXPECT_EQ(GetNominalName(Nominal::Bnk5), "5");
  EXPECT_EQ(GetModificationName(Modification::Year2030), "2030");
  EXPECT_EQ(GetSideName(Side::Front), "лицо");
}

TEST(Banknote, AnythingButTheExactTextIsUnknown) {
  // "0100" and "100 " would pass a lenient numeric parse, and "20" begins a known value, so these
  // rows hold the match to the whole text.
  for (const char* text : {"", "20", "0100", "100 ", "5 000"}) {
    EXPECT_EQ(GetNominalByStr(text), Nominal::Unknown) << text;
  }
  EXPECT_EQ(GetModificationByStr("2031"), Modification::Unknown);
  EXPECT_EQ(GetSideByStr("0"), Side::Unknown);
}

TEST(Banknote, UnknownMembersHaveNoNumberOrText) {
  EXPECT_EQ(Banknote{}.GetBnkFullName(), "0 (0) - Оборот");
  EXPECT_EQ(Banknote{}.GetSideLong(), 0);
  // An enum class has int beneath it, so -1 is a legal value that names no enumerator.
  EXPECT_EQ(GetNominalName(static_cast<Nominal>(-1)), "");
  EXPECT_EQ(GetModificationName(Modification::Null), "");
  EXPECT_EQ(GetSideName(Side::Unknown), "");
}

}  // namespace
}  // namespace valmora
