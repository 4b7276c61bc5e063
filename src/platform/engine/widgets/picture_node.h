// A raw image in Qt's scene graph.
#pragma once

#include <QSGGeometryNode>
#include <QTransform>

#include "platform/engine/widgets/material.h"

class QQuickWindow;

namespace valmora {

class PictureNode : public QSGGeometryNode {
 public:
  explicit PictureNode(const QString& shader);

  const QString& Shader() const { return shader_; }
  // `window_from_uv` is for the shader "windowed_picture.frag", and goes unused by the others.
  void Show(QQuickWindow& window, const Material& material, const QColor& color, QSizeF size, bool mipmap,
            const QTransform& window_from_uv = {});

 private:
  QString shader_;
};

}  // namespace valmora
