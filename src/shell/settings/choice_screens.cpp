/*
 * Runs the settings screens on which one of several values is chosen. Starting a screen marks the
 * row of the stored value; a press stores the new value, marks its row and returns to the settings
 * scene. Both screens draw their marks through MarkChosen, which takes a map from value to row.
 */
#include "shell/settings/choice_screens.h"

#include <map>

#include "foundation/files/texture_manager.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {
namespace {

// A stored value that has no row leaves the icons as they are.
template <typename Choice>
void MarkChosen(Choice chosen, const std::map<Choice, Node*>& rows) {
  if (!rows.contains(chosen)) return;
  for (const auto& [choice, row] : rows) {
    const QString picture =
        choice == chosen ? "Image/Icon/settings/checkRound.png" : "Image/Icon/settings/uncheckRound.png";
    // Each row in the map needs its "Icon", as the result of Find is not checked; an icon of
    // another type makes the cast throw std::bad_cast.
    dynamic_cast<RawImage&>(*row->Find("Icon")).SetTexture(TextureManager::GetResourceTexture(picture));
  }
}

}  // namespace

void SettingsSubscreen::OnBackClick() { SceneManager::LoadScene("SettingsScene"); }

void LanguageSetting::InitIcons() {
  MarkChosen(AppSettings::CurrentLanguage(),
             {{Language::Auto, AutoLang}, {Language::Rus, RusLang}, {Language::Eng, EngLang}});
}

void LanguageSetting::SetLanguage(Language language) {
  // Comes before InitIcons, which reads the setting back and would otherwise mark the old row.
  SetPlayerPrefsLanguage(language);
  InitIcons();
  OnBackClick();
}

void AutoRotateSettings::InitIcons() {
  MarkChosen(AppSettings::AutoRotateMode(), {{AutoRotateMode::Auto, AutoRotate},
                                             {AutoRotateMode::Portrait, Portrait},
                                             {AutoRotateMode::Landscape, Landscape}});
}

void AutoRotateSettings::SetAutoRotateMode(AutoRotateMode mode) {
  SetPlayerPrefsAutoRotateMode(mode);
  InitIcons();
  OnBackClick();
}

}  // namespace valmora
