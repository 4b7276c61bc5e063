// Starts the push client, and handles a message that came with the launch or with a resume.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

// The first one outlives its scene; a later one destroys its node.
class PushRegistration : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static void InitializePush();
  static void TryReadNewNotificationOnAndroid();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline QPointer<PushRegistration> instance_;
};

}  // namespace valmora
