// The way into recognition, past the camera permission.
#pragma once

#include <optional>

#include "foundation/navigation/data_transferer.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"

namespace valmora {

namespace AutoDetectSceneOpen {
void OpenAutoDetectScene();
}

// CameraWarning.qml holds it with its panel.
class AutoDetectLoadController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* warningTextEl MEMBER WarningTextEl)
  Q_PROPERTY(valmora::Node* autoDetectWarning MEMBER AutoDetectWarning)

 public:
  // `back_scene` is recorded only if recognition opens.
  void OpenAutoDetectScene(Scenes back_scene);
  void OpenAutoDetectSceneForAndroid();

  Q_INVOKABLE void CloseWarning();
  Q_INVOKABLE void OpenAppSettings();

  // Also for half a second after it closes, so that the closing tap opens nothing behind it.
  bool IsWarningActivated = false;

 protected:
  void Start() override { CloseWarning(); }
  void Update() override;

 private:
  void LoadAutoDetectScene();
  void ActivateWarning(bool camera_message);

  Label* WarningTextEl = nullptr;
  Node* AutoDetectWarning = nullptr;
  Scenes _backScene = Scenes::FirstScene;
  std::optional<Clock::time_point> _warningDeActivatedTime;
};

}  // namespace valmora
