// A picture stretched over a node and tinted; without a picture, a plain rectangle of the colour.
#pragma once

#include <QColor>
#include <QTransform>
#include <optional>

#include "platform/engine/scene/node.h"
#include "platform/engine/widgets/material.h"

namespace valmora {

class RawImage : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(float alpha READ Alpha WRITE SetAlpha NOTIFY colorChanged)
  // A built-in vector drawing, "Image/Icon/back", kept sharp at the node's size.
  Q_PROPERTY(QString drawing READ Drawing WRITE SetDrawing NOTIFY drawingChanged)
  // Whether a picture shown smaller than it is gets smoothed. Off suits one that changes every frame.
  Q_PROPERTY(bool mipmap READ Mipmap WRITE SetMipmap)
  Q_PROPERTY(valmora::Material* material READ GetMaterial CONSTANT)

 public:
  explicit RawImage(QQuickItem* parent = nullptr);

  const QImage& Texture() const { return material_.GetTexture(Material::MainTex); }
  void SetTexture(const QImage& picture);

  QString Drawing() const { return drawing_; }
  void SetDrawing(const QString& path);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  float Alpha() const { return color_.alphaF(); }
  // Clamped to 0..1; red, green and blue stay.
  void SetAlpha(float alpha);

  bool Mipmap() const { return mipmap_; }
  void SetMipmap(bool mipmap);

  // Every image has a material of its own.
  Material* GetMaterial() { return &material_; }

  // Below a RoundWindow, a picture without a shader of its own is cut to the window's circle. Moving within
  // the window does not redraw the picture by itself; the window calls this every frame.
  void FollowRoundWindow();

 signals:
  void colorChanged();
  void drawingChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

 private:
  // The window's square, 0 to 1 across it, from the picture's.
  std::optional<QTransform> WindowFromPicture() const;

  Material material_;
  std::optional<QTransform> drawn_window_from_picture_;
  QString drawing_;
  QColor color_ = Qt::white;
  bool mipmap_ = true;
};

}  // namespace valmora
