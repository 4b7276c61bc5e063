// The root of a scene's template. It fills the canvas and is the scene's camera.
#pragma once

#include <QColor>
#include <optional>

#include "platform/engine/scene/node.h"

namespace valmora {

class Scene : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor background READ Background WRITE SetBackground NOTIFY backgroundChanged)
  Q_PROPERTY(double orthographicSize MEMBER OrthographicSize NOTIFY orthographicSizeChanged)

 public:
  explicit Scene(QQuickItem* parent = nullptr);

  QColor Background() const { return background_; }
  void SetBackground(const QColor& color);

  // Width over height of the camera's view: the screen's, until one is set.
  float CameraAspect() const;
  void SetCameraAspect(float aspect) { camera_aspect_ = aspect; }

  // Half the height of the camera's view, in the units of a scene that has a space of its own.
  double OrthographicSize = 1280;

 signals:
  void backgroundChanged();
  void orthographicSizeChanged();

 protected:
  void componentComplete() override;

 private:
  QColor background_ = Qt::black;
  std::optional<float> camera_aspect_;
};

}  // namespace valmora
