/*
 * Mirrors the night switch and the language in effect into properties that QML can bind to.
 */
#include "foundation/theme/appearance.h"

#include "foundation/texts/app_resources.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// Lets the static Refresh reach the instance without a pointer to it.
Event<> refresh;

}  // namespace

Appearance::Appearance() {
  Read();
  refresh.Subscribe(this, &Appearance::Read);
  SceneManager::OnSceneLoading.Subscribe(this, &Appearance::Read);
}

void Appearance::Refresh() { refresh.Raise(); }

void Appearance::Read() {
  const std::pair now(AppSettings::NightMode(), AppResources::GetCurrentLanguage() != Language::Eng);
  if (now == std::pair(night_, russian_)) return;
  // The members change before the signal, because bindings read them while it is emitted.
  std::tie(night_, russian_) = now;
  emit changed();
}

}  // namespace valmora
