/*
 * Finds the text for a key in one of two places: long texts are resource documents with a folder
 * for each language, short ones are entries of kShortTexts. The Eng and Rus functions fix the
 * language, while the helper asks AppResources at each call, so a changed setting shows at the
 * next lookup. Sign captions go through the helper too.
 */
#include "foundation/texts/string_resources.h"

#include <QFile>
#include <map>

#include "foundation/texts/app_resources.h"
#include "foundation/texts/short_texts.h"

namespace valmora {
namespace {

using Key = StringResources;

const std::map<StringResources, QString> kDocuments{
    {Key::AboutAppDescription, "about"},
    {Key::LicenseAgreementText, "licence"},
    {Key::SignCheckRecomendationsText, "recommendations"},
    {Key::NegResultInfoText, "negative_result"},
    {Key::TryAgainResultInfoText, "inconclusive_result"},
};

QString ReadDocument(const QString& name, bool english) {
  QFile file(QString(":/documents/%1/%2.txt").arg(english ? "eng" : "rus", name));
  file.open(QFile::ReadOnly | QFile::Text);
  return QString::fromUtf8(file.readAll()).trimmed();
}

QString Text(StringResources key, bool english) {
  // Bnk100RubBackTurnOver must stay the last key: one added after it would show as its number,
  // such as "[135]".
  if (key < Key::Null || key > Key::Bnk100RubBackTurnOver) return QString("[%1]").arg(static_cast<int>(key));
  if (kDocuments.contains(key)) return ReadDocument(kDocuments.at(key), english);
  for (const ShortText& text : kShortTexts) {
    if (text.key == key) return english ? text.english : text.russian;
  }
  // A valid key without an entry gives an empty text, not its number.
  return "";
}

// The keys of the four types follow each other in the types' order.
QString Caption(SignType type, StringResources first_key) {
  if (type < SignType::LumenSign || type > SignType::TouchSign) return "";
  // InclineSign is the third type, so its offset is 2; counted from DynamicLumenSign that leads to
  // DynamicInclineSign.
  const int offset = static_cast<int>(type) - static_cast<int>(SignType::LumenSign);
  return StringResourcesHelper::GetResource(
      static_cast<StringResources>(static_cast<int>(first_key) + offset));
}

}  // namespace

QString StringResourcesEng::GetResource(StringResources key) { return Text(key, true); }
QString StringResourcesRus::GetResource(StringResources key) { return Text(key, false); }

QString StringResourcesHelper::GetResource(StringResources key) {
  // Every language value but Eng gives Russian, including a stored number that names no language.
  return Text(key, AppResources::GetCurrentLanguage() == Language::Eng);
}

QString SignTypeConverters::GetSignTypeDescription(SignType type) { return Caption(type, Key::LumenSign); }

QString SignTypeConverters::GetSignTypeDynamicDescription(SignType type) {
  return Caption(type, Key::DynamicLumenSign);
}

}  // namespace valmora
