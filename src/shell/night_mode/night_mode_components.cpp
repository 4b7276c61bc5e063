/*
 * Gives elements their day or night colour or picture according to AppSettings::NightMode. Each
 * component applies its value when it starts, and UpdateNightMode has three of the colour classes
 * apply theirs again on the open screen.
 */
#include "shell/night_mode/night_mode_components.h"

#include "foundation/files/texture_manager.h"
#include "foundation/layout/status_bar.h"
#include "foundation/settings/app_settings.h"
#include "foundation/theme/appearance.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {
namespace {

template <typename Choice>
void ApplyAll() {
  for (Choice* choice : Components::FindAll<Choice>()) choice->Apply();
}

}  // namespace

void NightModeColorChoice::Apply() {
  QQuickItem* element = element_ ? element_ : GetNode();
  element->setProperty(property_, AppSettings::NightMode() ? NightModeColor : DefaultColor);
}

void InitRawImageByNightMode::Start() {
  // The cast to a reference throws std::bad_cast when the chosen node is not a RawImage.
  auto& image = dynamic_cast<RawImage&>(image_ ? *image_ : *GetNode());
  image.SetTexture(
      TextureManager::GetResourceTexture(AppSettings::NightMode() ? night_picture_ : day_picture_));
}

void UpdateNightMode() {
  Appearance::Refresh();
  ApplyAll<InitColorByNightMode>();
  ApplyAll<InitImageColorByNightMode>();
  ApplyAll<InitTextColorByNightMode>();
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
}

}  // namespace valmora
