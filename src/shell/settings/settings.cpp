/*
 * Shows the stored settings when the screen starts and writes each toggle change straight to
 * Preferences. OnStart hands each toggle to Attach with its stored state and one of the free
 * handlers, and from then on the toggle's signal drives that handler. The language and rotation
 * labels are filled once per start, and their click methods lead to other scenes.
 */
#include "shell/settings/settings.h"

#include "foundation/android/permissions.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/settings/app_settings.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/night_mode/night_mode_components.h"

namespace valmora {
namespace {

using StringResourcesHelper::GetResource;

// Switching hints back on also brings back the check's help, which has a switch of its own.
void SetSignCheckHelp(bool hints_on) {
  // Acts only when hints go from off to on; with hints already on, the key is left alone.
  if (hints_on && !AppSettings::Helps()) Preferences::DeleteKey(SettingKeys::kSignCheckHelpsHide);
}

void HelpsToggleCahnged(bool on) {
  // Must come before the store, because it compares the new value with the one that
  // AppSettings::Helps() still reports.
  SetSignCheckHelp(on);
  // The key holds the opposite of the toggle: on stores 0, off stores 1.
  Preferences::SetInt(SettingKeys::kHelpsDisabled, !on);
}

void AudioToggleCahnged(bool on) { Preferences::SetInt(SettingKeys::kAudioMode, on); }

void NightModeToggleCahnged(bool on) {
  Preferences::SetInt(SettingKeys::kNightMode, on);
  // Called after the store, since it is given no value from here.
  UpdateNightMode();
}

void DebugToggleCahnged(bool on) { Preferences::SetInt(SettingKeys::kDebug, on); }

// English and Russian are named from their own tables, whichever table GetResource reads; an
// unlisted value gives an empty label.
QString GetCurrentLang() {
  switch (AppSettings::CurrentLanguage()) {
    case Language::Eng:
      return StringResourcesEng::GetResource(StringResources::CurrentLanguage);
    case Language::Rus:
      return StringResourcesRus::GetResource(StringResources::CurrentLanguage);
    case Language::Auto:
      return GetResource(StringResources::Auto);
    default:
      return "";
  }
}

QString GetCurrentAutoRotate() {
  switch (AppSettings::AutoRotateMode()) {
    case AutoRotateMode::Portrait:
      return GetResource(StringResources::Portrait);
    case AutoRotateMode::Landscape:
      return GetResource(StringResources::Landscape);
    case AutoRotateMode::Auto:
      return GetResource(StringResources::Auto);
    default:
      return "";
  }
}

}  // namespace

void Settings::OnStart() {
  Attach(HelpsToggle, AppSettings::Helps(), HelpsToggleCahnged);
  Attach(AudioToggle, AppSettings::AudioMode(), AudioToggleCahnged);
  Attach(NightModeToggle, AppSettings::NightMode(), NightModeToggleCahnged);
  Attach(DebugToggle, AppSettings::Debug(), DebugToggleCahnged);
  CurrentLangString->SetText(GetCurrentLang());
  CurrentAutoRotateString->SetText(GetCurrentAutoRotate());
  CloseNotificationSettingsWarning();
}

void Settings::Attach(Toggle* toggle, bool stored, void (*changed)(bool on)) {
  if (!toggle) return;
  toggle->SetOn(stored);
  // The slot outlives this call, so it holds copies of both pointers. With `this` as context
  // object, the connection ends when the screen is destroyed.
  connect(toggle, &Toggle::valueChanged, this,
          [=, this] { Guarded(this, [&] { changed(toggle->IsOn()); }); });
}

void Settings::OnLanguageClick() { SceneManager::LoadScene("SettingsLanguageScene"); }
void Settings::OnAutoRotateClick() { SceneManager::LoadScene("SettingsAutoRotateScene"); }
void Settings::OnSupportClick() { SceneManager::LoadScene("SupportScene"); }

void Settings::OpenNotificationSettingsClick() {
  Log::Info("OnNotificationSettingsClick");
  CloseNotificationSettingsWarning();
  AndroidPermissionHelper::OpenAppSettings();
}

void Settings::GoBack() {
  // While the warning is open, back only closes it; the next back leaves the screen.
  if (NotificationSettingsWarning->IsActive()) return CloseNotificationSettingsWarning();
  GoBackScript::StaticGoBack();
}

void GoToSettingsScene::GoToSettingsSceneOnClick() { SceneManager::LoadScene("SettingsScene"); }

}  // namespace valmora
