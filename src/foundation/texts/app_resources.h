// The language in effect, and the colours that stand for the kinds of security feature.
#pragma once

#include <QColor>
#include <QString>

#include "foundation/model/sign_type.h"
#include "foundation/settings/app_settings.h"

namespace valmora::AppResources {

inline constexpr QColor GreenColor(39, 174, 97);
inline constexpr QColor BlueColor(52, 153, 219);
inline constexpr QColor OrangeColor(231, 126, 35);
inline constexpr QColor YellowColor(242, 196, 15);

inline constexpr QColor LightGreenColor(104, 198, 145);
inline constexpr QColor LightBlueColor(93, 173, 226);
inline constexpr QColor LightOrangeColor(236, 152, 79);
inline constexpr QColor LightYellowColor(248, 220, 111);

// The stored language; without one, Russian on a Russian device (the default QLocale) and else English.
Language GetCurrentLanguage();

QColor GetColorBySignType(SignType type);

// The type's colour when `by_type` is set and there is a type; otherwise the note's.
QColor GetColorBySignTypeForBanknote(const QString& nominal, bool by_nominal, SignType type, bool by_type);

}  // namespace valmora::AppResources
