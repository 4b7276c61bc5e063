/*
 * Works out the language in effect and picks the colours for security features and notes.
 */
#include "foundation/texts/app_resources.h"

#include <QLocale>

#include "platform/base/preferences.h"

namespace valmora::AppResources {

Language GetCurrentLanguage() {
  // A stored key decides even when its number names no language; the device is asked only without
  // one.
  if (Preferences::HasKey(SettingKeys::kLanguage)) return AppSettings::CurrentLanguage();
  return QLocale().language() == QLocale::Russian ? Language::Rus : Language::Eng;
}

QColor GetColorBySignType(SignType type) {
  switch (type) {
    case SignType::LumenSign:
      return YellowColor;
    case SignType::LoupeSign:
      return OrangeColor;
    case SignType::InclineSign:
      return BlueColor;
    default:
      return GreenColor;
  }
}

QColor GetColorBySignTypeForBanknote(const QString& nominal, bool by_nominal, SignType type, bool by_type) {
  // Null must not reach GetColorBySignType, whose default is green: a "2000" note with type Null
  // is to be blue when by_nominal is set.
  if (by_type && type >= SignType::LumenSign && type <= SignType::TouchSign) return GetColorBySignType(type);
  return by_nominal && nominal == "2000" ? BlueColor : GreenColor;
}

}  // namespace valmora::AppResources
