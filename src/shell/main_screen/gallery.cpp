/*
 * Draws the carousel from one number, CurrentPosition, and reports when another element comes to
 * the front. InitParams works out the slots for the screen, UpdateElsPositions puts the elements
 * on them, and Update repeats the placing before it looks for a new front. The two controllers
 * change CurrentPosition from outside, and the next Update shows the result.
 */
#include "shell/main_screen/gallery.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/main_screen/first_scene_controller.h"

namespace valmora {

void GalleryElement::Place(const Carousel::Placement& placement) {
  if (ElTransform && !std::isnan(placement.scale)) ElTransform->SetLocalScale(placement.scale);
  // The length is NaN as soon as one coordinate is, so a single test covers all three.
  if (ElTransform && !std::isnan(placement.position.length()))
    ElTransform->SetLocalPosition(placement.position);
  if (FogSpriteRenderer && !std::isnan(placement.fog)) FogSpriteRenderer->setOpacity(placement.fog);
}

void GalleryElement::OnClick() {
  if (GoToSignsSceneFromBanknotes) GoToSignsSceneFromBanknotes->GoToSignsSceneOnClick();
}

void Gallery::Start() {
  InitParams();
  UpdateElsPositions();
}

void Gallery::Update() {
  UpdateElsPositions();
  GalleryElement* front = TopElement();
  // Between two items front is null and CurrentElement is kept, so swinging back to the same note
  // reports nothing.
  if (!front || front == CurrentElement) return;
  CurrentElement = front;
  OnChangedCurrentItem();
}

void Gallery::InitParams() {
  GalleryTransform->SetLocalPosition({});
  GalleryTransform->SetLocalScale(1);
  GalleryTransform->SetEulerAngles({0, 0, IsHorisontal ? 90.0f : 0});
  const Scene* camera = SceneManager::ActiveScene();
  // Without a scene slots_ keeps its last layout; before there has been one, UpdateElsPositions
  // does nothing.
  if (!camera) return;

  const Carousel::Shape shape{
      .step = StepBetweenItems,
      .depth = DepthBetweenItems,
      .fog = FogBetweenItems,
      .camera_size = static_cast<float>(camera->OrthographicSize),
      .picture_width = static_cast<float>(Elements.at(Carousel::kHalf)->ImageSpriteRenderer->width()),
      .screen = QSizeF(Screen::Width(), Screen::Height()),
      .landscape = IsHorisontal,
  };
  slots_ = Carousel::LayOutSlots(shape);
  // GetShiftValue divides by this, so a drag keeps pace with the spacing of the slots.
  ScaledStepBetweenItems = shape.ScaledStep();
  if (IsHorisontal) GalleryTransform->SetLocalScale(0.8f);
}

void Gallery::UpdateElsPositions() {
  if (!slots_) return;
  for (GalleryElement* element : Elements) {
    element->Place(Carousel::Place(*slots_, element->ElPosition, CurrentPosition));
  }
}

GalleryElement* Gallery::TopElement() const {
  const std::optional<int> slot = Carousel::FrontSlot(CurrentPosition);
  if (!slot) return nullptr;
  const auto found = std::ranges::find(Elements, *slot, &GalleryElement::ElPosition);
  return found == Elements.end() ? nullptr : *found;
}

void Gallery::OnChangedCurrentItem() {
  FirstSceneController->OnChangedCurrentBnk(CurrentElement->GoToSignsSceneFromBanknotes);
}

}  // namespace valmora
