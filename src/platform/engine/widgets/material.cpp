/*
 * Holds the inputs of a picture's shader and raises one signal for any real change, so that an
 * image can redraw on it.
 */
#include "platform/engine/widgets/material.h"

#include <stdexcept>

namespace valmora {

void Material::SetTexture(Slot slot, const QImage& picture) {
  // Compares cache keys, not pixels: copies of one image count as equal, separately loaded twins
  // do not.
  if (std::exchange(textures_[slot], picture).cacheKey() != picture.cacheKey()) emit changed();
}

void Material::SetMaskScale(QVector2D scale) {
  if (std::exchange(mask_scale_, scale) != scale) emit changed();
}

void Material::SetFloat(const QString& name, float value) {
  if (std::exchange(floats_[FloatIndex(name)], value) != value) emit changed();
}

QString Material::Shader() const {
  if (!shader_.isEmpty()) return shader_;
  return textures_[MaskTex].isNull() ? "picture.frag" : "masked_picture.frag";
}

Material::Slot Material::SlotNamed(const QString& name) {
  // The order has to match the enum Slot, as the index is cast to it.
  const qsizetype slot = QStringList{"_MainTex", "_MaskTex", "_AlphaTex"}.indexOf(name);
  if (slot < 0) throw std::invalid_argument("A material has no texture " + name.toStdString());
  return static_cast<Slot>(slot);
}

int Material::FloatIndex(const QString& name) const {
  const qsizetype index = float_names_.indexOf(name);
  // The floats travel in one QVector4D, so a fifth name has no place.
  if (index < 0 || index > 3) throw std::invalid_argument("The material has no float " + name.toStdString());
  return static_cast<int>(index);
}

}  // namespace valmora
