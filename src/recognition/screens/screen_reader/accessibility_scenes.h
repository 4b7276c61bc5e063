// Screen-reader mode. The host speaks and decides; these scenes only tell it what the tracker sees.
#pragma once

#include "foundation/model/banknote.h"
#include "platform/engine/widgets/label.h"
#include "platform/tracker/view/camera_view.h"

namespace valmora {

// Outlives every scene, and opens the camera scene on the host's message.
class AccessibilityLoader : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void OpenAccessibilityDetectScene();

 protected:
  void Awake() override;
};

class AccessibilityBlackSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Also a message of the host, which it answers with the same call.
  Q_INVOKABLE void OnInitAccessibilityDetectScene();

 protected:
  void Start() override;
};

class AccessibilityDetectSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CameraView* cameraView MEMBER view_)
  Q_PROPERTY(valmora::Label* currentNominalLabel MEMBER CurrentNominalLabel)

 public:
  Q_INVOKABLE void OnInitAccessibilityDetectScene();
  void OnBnkNominalFound(Nominal nominal, Modification modification);
  void OnBnkLost();

 protected:
  void Start() override;

 private:
  CameraView* view_ = nullptr;
  Label* CurrentNominalLabel = nullptr;
  std::vector<std::unique_ptr<tracker::ImageTargetController>> targets_;
};

}  // namespace valmora
