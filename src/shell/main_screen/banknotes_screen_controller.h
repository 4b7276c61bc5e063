// The plain list of the notes.
#pragma once

#include "foundation/navigation/navigation_scripts.h"
#include "shell/common/screen_controller.h"

namespace valmora {

class BanknotesScreenController : public ScreenController {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackClick() override { GoBackScript::StaticGoBack(); }
};

}  // namespace valmora
