// What the shell's plain screens share: dark status-bar text, and one way back for the button and the key.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

class ScreenController : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE virtual void OnBackClick() = 0;

 protected:
  virtual void OnStart() {}
  virtual bool TakesBackKeyDuringTour() const { return false; }

 private:
  void Start() final;
  void Update() final;
};

}  // namespace valmora
