// The main screen's carousel of notes. All that it draws follows from CurrentPosition.
#pragma once

#include <QQmlListProperty>

#include "foundation/navigation/navigation_scripts.h"
#include "platform/engine/scene/component.h"
#include "shell/main_screen/carousel_geometry.h"

Q_MOC_INCLUDE("shell/main_screen/first_scene_controller.h")

namespace valmora {

class FirstSceneController;

// One note of the carousel.
class GalleryElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* elTransform MEMBER ElTransform)
  Q_PROPERTY(int elPosition MEMBER ElPosition)
  Q_PROPERTY(
      valmora::GoToSignsSceneFromBanknotes* goToSignsSceneFromBanknotes MEMBER GoToSignsSceneFromBanknotes)
  Q_PROPERTY(valmora::Node* imageSpriteRenderer MEMBER ImageSpriteRenderer)
  Q_PROPERTY(valmora::Node* fogSpriteRenderer MEMBER FogSpriteRenderer)

 public:
  // A value that is not a number is left out.
  void Place(const Carousel::Placement& placement);
  void OnClick();

  Node* ElTransform = nullptr;
  int ElPosition = 0;  // its slot at position 0
  valmora::GoToSignsSceneFromBanknotes* GoToSignsSceneFromBanknotes = nullptr;
  Node* ImageSpriteRenderer = nullptr;
  Node* FogSpriteRenderer = nullptr;
};

class Gallery : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<valmora::GalleryElement> elements READ ElementList)
  Q_PROPERTY(valmora::Node* galleryTransform MEMBER GalleryTransform)
  Q_PROPERTY(valmora::FirstSceneController* firstSceneController MEMBER FirstSceneController)
  Q_PROPERTY(float stepBetweenItems MEMBER StepBetweenItems)
  Q_PROPERTY(float depthBetweenItems MEMBER DepthBetweenItems)
  Q_PROPERTY(float fogBetweenItems MEMBER FogBetweenItems)

 public:
  // Turns the root and lays the slots out for the screen as it is now.
  void InitParams();
  void UpdateElsPositions();

  float ShiftedCurrentPosition() const { return Carousel::Fold(CurrentPosition); }
  // Null while the carousel stands between two items.
  GalleryElement* TopElement() const;
  void OnChangedCurrentItem();

  QList<GalleryElement*> Elements;  // in slot order
  Node* GalleryTransform = nullptr;
  valmora::FirstSceneController* FirstSceneController = nullptr;

  float CurrentPosition = 0;  // in items; not bounded
  bool IsInit = false;        // the starting note has been put in front
  bool IsHorisontal = false;
  float StepBetweenItems = 110;
  float ScaledStepBetweenItems = StepBetweenItems;
  float DepthBetweenItems = 100;
  float FogBetweenItems = 0.1f;
  GalleryElement* CurrentElement = nullptr;  // the front item last reported

 protected:
  void Start() override;
  void Update() override;

 private:
  QQmlListProperty<GalleryElement> ElementList() { return {this, &Elements}; }

  std::optional<Carousel::Slots> slots_;
};

}  // namespace valmora
