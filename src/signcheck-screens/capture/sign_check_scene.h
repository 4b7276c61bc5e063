// How the check screen stands: its launcher and its layout adapter.
#pragma once

#include "foundation/layout/imposer.h"

namespace valmora {

// Holds the screen in one landscape, so that both photos are taken the same way up, and opens the check.
class PreSignCheckSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
};

class SignCheckSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* cameraCloseButton MEMBER CameraCloseButton)
  Q_PROPERTY(valmora::Node* cameraButtons MEMBER CameraButtons)
  Q_PROPERTY(valmora::Node* appHelps MEMBER AppHelps)
  Q_PROPERTY(valmora::Node* bnkNotFoundWarningRect MEMBER BnkNotFoundWarningRect)

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override;

 private:
  Node *CameraCloseButton = nullptr, *CameraButtons = nullptr;
  Node *AppHelps = nullptr, *BnkNotFoundWarningRect = nullptr;
};

}  // namespace valmora
