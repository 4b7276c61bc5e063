// Components that size the texts and elements of a description panel.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

// For a panel that slides down until only its title shows.
class SignDescriptionPanelController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* textSignName MEMBER TextSignName)
  Q_PROPERTY(valmora::Node* textSignDescription MEMBER TextSignDescription)
  Q_PROPERTY(valmora::Node* scrollView MEMBER ScrollView)
  Q_PROPERTY(valmora::Node* shadow MEMBER Shadow)
  Q_PROPERTY(valmora::Node* descriptionContent MEMBER DescriptionContent)
  Q_PROPERTY(valmora::Node* objectTextDescription MEMBER ObjectTextDescription)
  Q_PROPERTY(valmora::Node* canvasContent MEMBER CanvasContent)
  Q_PROPERTY(float panelPosition MEMBER PanelPosition)

 protected:
  void Start() override { Update(); }
  void Update() override;

 private:
  Node* TextSignName = nullptr;
  Node* TextSignDescription = nullptr;
  Node* ScrollView = nullptr;
  Node* Shadow = nullptr;
  Node* DescriptionContent = nullptr;  // Carries a layout group.
  Node* ObjectTextDescription = nullptr;
  Node* CanvasContent = nullptr;
  float PanelPosition = 0;  // 0 for the title alone, 1 for the whole panel.
};

// For a panel that does not move: sets the width of its texts once.
class StaticSignDescriptionPanelController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* scrollView MEMBER ScrollView)
  Q_PROPERTY(valmora::Node* descriptionContent MEMBER DescriptionContent)
  Q_PROPERTY(valmora::Node* title MEMBER Title)
  Q_PROPERTY(valmora::Node* description MEMBER Description)

 protected:
  void Start() override;

 private:
  Node* ScrollView = nullptr;
  Node* DescriptionContent = nullptr;  // Carries a layout group.
  Node* Title = nullptr;
  Node* Description = nullptr;
};

// Makes an element as wide as the room that another leaves on its right.
class MagneeteLeftToRight : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* elTransform MEMBER ElTransform)
  Q_PROPERTY(valmora::Node* magneeteTo MEMBER MagneeteTo)

 protected:
  void Update() override;

 private:
  Node* ElTransform = nullptr;
  Node* MagneeteTo = nullptr;
  double lastOffsetRight = -1;
};

}  // namespace valmora
