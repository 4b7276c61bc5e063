/*
 * Docks a scene to fill its parent, and hands its background colour to the engine's window.
 */
#include "platform/engine/scene/scene.h"

#include <QQuickWindow>

#include "platform/engine/device/screen.h"
#include "platform/engine/engine.h"

namespace valmora {

Scene::Scene(QQuickItem* parent) : Node(parent) { SetDock(Fill); }

void Scene::SetBackground(const QColor& color) {
  Engine::Current().Window().setColor(color);
  if (std::exchange(background_, color) != color) emit backgroundChanged();
}

float Scene::CameraAspect() const {
  return camera_aspect_.value_or(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
}

void Scene::componentComplete() {
  Node::componentComplete();
  // A template that sets no background must still replace the colour left by the scene before.
  SetBackground(background_);
}

}  // namespace valmora
