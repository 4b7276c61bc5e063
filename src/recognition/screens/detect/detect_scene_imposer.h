// Places the recognition screen's frame, and tells the pose gate which roll is upright.
#pragma once

#include "foundation/layout/imposer.h"
#include "recognition/screens/detect/detect_scene_controller.h"

namespace valmora {

class DetectSceneImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::DetectSceneControllerLibAr* controller MEMBER controller_)
  Q_PROPERTY(valmora::Node* cameraTopPanel MEMBER CameraTopPanel)
  Q_PROPERTY(valmora::Node* cameraCloseButton MEMBER CameraCloseButton)
  Q_PROPERTY(valmora::Node* bnkBorderContainer MEMBER BnkBorderContainer)
  Q_PROPERTY(valmora::Node* bnkBorderAspectRatio MEMBER BnkBorderAspectRatio)
  Q_PROPERTY(valmora::Node* bnkIcon MEMBER BnkIcon)
  Q_PROPERTY(valmora::Node* debugPanel MEMBER DebugPanel)
  Q_PROPERTY(bool isCheckSignEnabled MEMBER _isCheckSignEnabled)

 public:
  // Shows the debug labels when the debug setting is on.
  Q_INVOKABLE void InitDebugPanel();

 protected:
  void OnNewOrientation(DisplayOrientation newOrientation, const SafeAreaValues& safeArea) override;
  void OnStart() override;

 private:
  DetectSceneControllerLibAr* controller_ = nullptr;
  Node *CameraTopPanel = nullptr, *CameraCloseButton = nullptr;
  Node *BnkBorderContainer = nullptr, *BnkBorderAspectRatio = nullptr;
  Node *BnkIcon = nullptr, *DebugPanel = nullptr;
  bool _isCheckSignEnabled = false;
};

}  // namespace valmora
