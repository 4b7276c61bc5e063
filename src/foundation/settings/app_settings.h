// The stored settings: their keys, and accessors that read the store afresh at every call.
#pragma once

namespace valmora {

// Auto follows the device; it is stored by deleting the key.
enum class Language { Null, Rus, Eng, Auto = 1000 };
enum class AutoRotateMode { Null, Portrait, Landscape, Auto = 100 };

// A switch is stored as an integer, 1 meaning on. Stored files rely on these spellings.
namespace SettingKeys {
inline constexpr char kLanguage[] = "Language";
inline constexpr char kNightMode[] = "IsNightMode";
inline constexpr char kAudioMode[] = "IsAudioMode";
inline constexpr char kHelpsDisabled[] = "HelpsDiasbled";
inline constexpr char kSignCheckHelpsHide[] = "SignCheckHelpsHide";
inline constexpr char kDebug[] = "IsDebug";
inline constexpr char kAutoRotateMode[] = "AutoRotateMode";
inline constexpr char kRamkaToggle[] = "RamkaToggle";
inline constexpr char kReliefToggle[] = "ReliefToggle";
inline constexpr char kScaleValue[] = "ScaleValue";
inline constexpr char kLicenseAccepted[] = "IsAcceptLicenseV1_2";
}  // namespace SettingKeys

namespace AppSettings {

bool NightMode();
bool Helps();
bool Debug();
bool AudioMode();

// The user's choice, which may be Auto. AppResources::GetCurrentLanguage is the language in effect.
Language CurrentLanguage();
valmora::AutoRotateMode AutoRotateMode();

}  // namespace AppSettings

// Store a fixed choice; any other deletes the key.
void SetPlayerPrefsLanguage(Language language);
void SetPlayerPrefsAutoRotateMode(AutoRotateMode mode);

// Writes the settings whose default is not a missing key, where they are missing.
void WriteFirstRunDefaults();

}  // namespace valmora
