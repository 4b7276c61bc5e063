// Components that put a fixed text or a picture into one element when their screen starts. The element is
// the component's own node unless the template names another.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

// The fixed text whose StringResources key has this name. An unknown name throws.
QString FixedText(const QString& key);

class InitStringValue : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* textEl MEMBER TextEl)
  Q_PROPERTY(QString stringResource MEMBER StringResource)
  Q_PROPERTY(bool isCaps MEMBER IsCaps)

 protected:
  void Start() override;

  Label* TextEl = nullptr;

 private:
  QString StringResource;  // With none, the label is left alone.
  bool IsCaps = false;
};

class InitRichTextStringValue : public InitStringValue {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* richTextEl MEMBER TextEl)
};

// A packaged picture.
class InitImage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* rawImage MEMBER image_)
  Q_PROPERTY(QString imagePath MEMBER ImagePath)

 protected:
  void Start() override;
  virtual QImage Load() const;

  RawImage* image_ = nullptr;
  QString ImagePath;
};

// A picture built into the program.
class InitImageFromResources : public InitImage {
  Q_OBJECT
  QML_ELEMENT

 protected:
  QImage Load() const override;
};

// A packaged picture whose path is a fixed text, so that each language has its own.
class InitLocalizateImage : public InitImage {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString stringResource MEMBER StringResource)

 protected:
  QImage Load() const override;

 private:
  QString StringResource;
};

// A packaged picture as a sprite: a unit for each pixel, about its centre.
class InitSpriteFromResources : public InitImage {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::RawImage* spriteRenderer MEMBER image_)

 protected:
  void Start() override;
};

class InitTextureForMaterial : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Material* material MEMBER material_)
  Q_PROPERTY(QString textureName MEMBER TextureName)
  Q_PROPERTY(QString texturePath MEMBER TexturePath)

 protected:
  void Start() override;

 private:
  Material* material_ = nullptr;
  QString TextureName;  // Empty for the main texture.
  QString TexturePath;
};

// Shows a packaged picture cut out by the alpha of a packaged mask; with no mask path all of it shows.
void ShowMaskedPicture(RawImage& image, const QString& picture, const QString& mask);

// Keeps the scale of a material's "_MaskTex" at a value that a clip may animate.
class SetTextureScale : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Material* material MEMBER material_)
  Q_PROPERTY(float scaleValue MEMBER ScaleValue)

 protected:
  void Update() override { material_->SetMaskScale({ScaleValue, ScaleValue}); }

 private:
  Material* material_ = nullptr;
  float ScaleValue = 1;
};

}  // namespace valmora
