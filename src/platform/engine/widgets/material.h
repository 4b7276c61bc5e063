// How a raw image is drawn: a fragment shader with three textures and up to four floats.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVector2D>
#include <QVector4D>
#include <array>

namespace valmora {

// Without a shader of its own, the picture is cut out by the alpha of "_MaskTex". A shader declares the
// inputs of shaders/masked_picture.frag, where "_AlphaTex" would be the sampler at binding 3.
class Material : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // The file name of a module's shader: "glossy_line.frag".
  Q_PROPERTY(QString shader MEMBER shader_ NOTIFY changed)
  // The names of the components of the shader's "floats", in order.
  Q_PROPERTY(QStringList floatNames MEMBER float_names_ NOTIFY changed)

 public:
  enum Slot { MainTex, MaskTex, AlphaTex, kSlots };

  // `name` is "_MainTex", "_MaskTex" or "_AlphaTex"; any other throws. A null picture reads as white.
  const QImage& GetTexture(const QString& name) const { return textures_[SlotNamed(name)]; }
  void SetTexture(const QString& name, const QImage& picture) { SetTexture(SlotNamed(name), picture); }
  const QImage& GetTexture(Slot slot) const { return textures_[slot]; }
  void SetTexture(Slot slot, const QImage& picture);

  // Scales the coordinates at which "_MaskTex" is read.
  QVector2D MaskScale() const { return mask_scale_; }
  void SetMaskScale(QVector2D scale);

  // A name that is not among floatNames throws.
  float GetFloat(const QString& name) const { return floats_[FloatIndex(name)]; }
  void SetFloat(const QString& name, float value);
  QVector4D Floats() const { return floats_; }

  QString Shader() const;
  bool HasShaderOfItsOwn() const { return !shader_.isEmpty(); }

 signals:
  void changed();

 private:
  static Slot SlotNamed(const QString& name);
  int FloatIndex(const QString& name) const;

  QString shader_;
  QStringList float_names_;
  std::array<QImage, kSlots> textures_;
  QVector2D mask_scale_{1, 1};
  QVector4D floats_;
};

}  // namespace valmora
