// A raw image in Qt's scene graph.
#pragma once

#include <QSGGeometryNode>

#include "platform/engine/widgets/material.h"

class QQuickWindow;

namespace valmora {

class PictureNode : public QSGGeometryNode {
 public:
  explicit PictureNode(const QString& shader);

  const QString& Shader() const { return shader_; }
  void Show(QQuickWindow& window, const Material& material, const QColor& color, QSizeF size, bool mipmap);

 private:
  QString shader_;
};

}  // namespace valmora
