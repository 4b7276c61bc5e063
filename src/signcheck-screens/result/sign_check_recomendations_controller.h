// The page of advice on checking a note by hand.
#pragma once

#include "platform/engine/scene/scene_manager.h"
#include "shell/common/screen_controller.h"

namespace valmora {

class SignCheckRecomendationsController : public ScreenController {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackClick() override { SceneManager::LoadScene("AppInfoScene"); }
};

}  // namespace valmora
