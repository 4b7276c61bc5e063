/*
 * Checks the whole range of text keys in both languages, then which language takes effect and
 * which colour wins. The language test works on a temporary Preferences folder and sets the
 * default QLocale to play the device's language.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <set>

#include "foundation/texts/app_resources.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/preferences.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

QStringList Placeholders(const QString& text) {
  QStringList found;
  // The placeholders keep their order of appearance, so comparing two lists also demands the same
  // order.
  for (const auto& match : QRegularExpression(R"(\{\d\})").globalMatch(text)) found << match.captured();
  return found;
}

TEST(Texts, EveryKeyInUseHasBothLanguagesWithTheSamePlaceholdersAndClosedTags) {
  // These are enumerator numbers, so a key inserted before one of them shifts it and this set must
  // follow.
  const std::set kUnused{11, 12, 17, 18, 29, 30, 31, 32, 33, 34, 38, 39, 40, 43, 44, 52, 53};
  for (int number = 0; number < 135; ++number) {
    SCOPED_TRACE(number);
    const auto key = static_cast<StringResources>(number);
    const QString english = StringResourcesEng::GetResource(key);
    const QString russian = StringResourcesRus::GetResource(key);
    // IdentifyBanknote is the one key that has a Russian text but no English one.
    EXPECT_EQ(english.isEmpty(), kUnused.contains(number) || key == StringResources::IdentifyBanknote);
    EXPECT_EQ(russian.isEmpty(), kUnused.contains(number));
    EXPECT_EQ(Placeholders(english), Placeholders(russian));
    // A closed pair such as "<b>x</b>" has two "<" and one "</", so a tag left open breaks the
    // equation.
    for (const QString& text : {english, russian}) EXPECT_EQ(text.count('<'), 2 * text.count("</"));
  }
  EXPECT_EQ(StringResourcesRus::GetResource(static_cast<StringResources>(135)), "[135]");
}

TEST(Texts, TheStoredLanguageHoldsOverTheDevices) {
  const TemporaryWritableFolder writable;
  Preferences::Reload();
  // A lambda, so that each call works out the language anew.
  const auto caption = [] { return SignTypeConverters::GetSignTypeDescription(SignType::TouchSign); };

  QLocale::setDefault(QLocale::German);
  // A device language other than Russian gives English.
  EXPECT_EQ(caption(), "Feel");
  QLocale::setDefault(QLocale::Russian);
  EXPECT_EQ(caption(), "На ощупь");
  // 2 is Language::Eng, which must win while the device is still Russian.
  Preferences::SetInt("Language", 2);
  EXPECT_EQ(SignTypeConverters::GetSignTypeDynamicDescription(SignType::LoupeSign), "Check by magnifying");
  EXPECT_EQ(SignTypeConverters::GetSignTypeDescription(SignType::Null), "");
  Preferences::SetInt("Language", 7);
  EXPECT_EQ(caption(), "На ощупь");
}

TEST(Colours, ATypeHoldsOverTheNote) {
  using namespace AppResources;
  EXPECT_EQ(GetColorBySignTypeForBanknote("2000", true, SignType::TouchSign, true), GreenColor);
  // Null is no type, so the note's own colour applies although by_type is set.
  EXPECT_EQ(GetColorBySignTypeForBanknote("2000", true, SignType::Null, true), BlueColor);
  EXPECT_EQ(GetColorBySignTypeForBanknote("200", true, SignType::LumenSign, false), GreenColor);
}

}  // namespace
}  // namespace valmora
