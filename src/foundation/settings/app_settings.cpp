/*
 * Reads and writes the settings directly in Preferences and keeps no copy of them. A fixed choice
 * is stored as its enumerator's number, while an automatic one is the absence of the key, which
 * StoredChoice turns back into Auto.
 */
#include "foundation/settings/app_settings.h"

#include "platform/base/preferences.h"

namespace valmora {
namespace {

using namespace SettingKeys;

bool IsOn(const char* key) { return Preferences::GetInt(key) == 1; }

template <typename Choice>
Choice StoredChoice(const char* key) {
  // The stored number is not checked against the enumerators: a stored 7 comes back as a Language
  // that equals none of them.
  return static_cast<Choice>(Preferences::GetInt(key, static_cast<int>(Choice::Auto)));
}

template <typename Choice>
void StoreChoice(const char* key, Choice choice, bool is_fixed) {
  if (is_fixed) {
    Preferences::SetInt(key, static_cast<int>(choice));
  } else {
    Preferences::DeleteKey(key);
  }
}

}  // namespace

bool AppSettings::NightMode() { return IsOn(kNightMode); }
// The key says that hints are disabled, so a missing key leaves them on.
bool AppSettings::Helps() { return !IsOn(kHelpsDisabled); }
bool AppSettings::Debug() { return IsOn(kDebug); }
bool AppSettings::AudioMode() { return IsOn(kAudioMode); }
Language AppSettings::CurrentLanguage() { return StoredChoice<Language>(kLanguage); }
AutoRotateMode AppSettings::AutoRotateMode() {
  // The enum needs its namespace here, because inside AppSettings the plain name means this
  // function.
  return StoredChoice<valmora::AutoRotateMode>(kAutoRotateMode);
}

void SetPlayerPrefsLanguage(Language language) {
  // Null also deletes the key and so reads back as Auto.
  StoreChoice(kLanguage, language, language == Language::Rus || language == Language::Eng);
}

void SetPlayerPrefsAutoRotateMode(AutoRotateMode mode) {
  StoreChoice(kAutoRotateMode, mode, mode == AutoRotateMode::Portrait || mode == AutoRotateMode::Landscape);
}

void WriteFirstRunDefaults() {
  if (!Preferences::HasKey(kRamkaToggle)) Preferences::SetInt(kRamkaToggle, 0);
  if (!Preferences::HasKey(kReliefToggle)) Preferences::SetInt(kReliefToggle, 1);
  if (!Preferences::HasKey(kScaleValue)) Preferences::SetFloat(kScaleValue, 1.2f);
}

}  // namespace valmora
