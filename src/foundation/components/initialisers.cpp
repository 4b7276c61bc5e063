/*
 * Looks up a fixed text or a picture when the component starts and hands it to a label, raw image
 * or material. The picture components share InitImage's Start and differ in Load, which decides
 * where the picture comes from. A text or picture component whose target is neither named nor its
 * own node does nothing.
 */
#include "foundation/components/initialisers.h"

#include <QLocale>
#include <QMetaEnum>

#include "foundation/files/texture_manager.h"
#include "foundation/texts/string_resources.h"

namespace valmora {

QString FixedText(const QString& key) {
  bool known = false;
  // The flag is needed because keyToValue returns -1 for an unknown key, which an enum could also
  // hold as a value.
  const int value = QMetaEnum::fromType<StringResources>().keyToValue(key.toUtf8(), &known);
  if (!known) throw std::invalid_argument("There is no fixed text " + key.toStdString());
  return StringResourcesHelper::GetResource(static_cast<StringResources>(value));
}

void InitStringValue::Start() {
  if (!TextEl) TextEl = qobject_cast<Label*>(GetNode());
  if (!TextEl || StringResource.isEmpty()) return;
  const QString text = FixedText(StringResource);
  TextEl->SetText(IsCaps ? QLocale().toUpper(text) : text);
}

void InitImage::Start() {
  if (!image_) image_ = qobject_cast<RawImage*>(GetNode());
  if (image_) image_->SetTexture(Load());
}

QImage InitImage::Load() const { return TextureManager::GetTexture(ImagePath); }

QImage InitImageFromResources::Load() const { return TextureManager::GetResourceTexture(ImagePath); }

QImage InitLocalizateImage::Load() const { return TextureManager::GetTexture(FixedText(StringResource)); }

void InitSpriteFromResources::Start() {
  // Must run first: it finds the image and loads the texture whose size is read below.
  InitImage::Start();
  if (!image_) return;
  image_->SetPivot({0.5, 0.5});
  image_->SetSizeDelta(QPointF(image_->Texture().width(), image_->Texture().height()));
}

void ShowMaskedPicture(RawImage& image, const QString& picture, const QString& mask) {
  image.SetTexture(TextureManager::GetTexture(picture));
  // With no mask an empty image is set, so that a mask left from an earlier picture does not cut
  // this one.
  image.GetMaterial()->SetTexture("_MaskTex", mask.isEmpty() ? QImage() : TextureManager::GetTexture(mask));
}

void InitTextureForMaterial::Start() {
  material_->SetTexture(TextureName.isEmpty() ? "_MainTex" : TextureName,
                        TextureManager::GetTexture(TexturePath));
}

}  // namespace valmora
