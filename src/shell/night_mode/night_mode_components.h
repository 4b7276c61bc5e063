// Components that give one element a day or a night value when its screen starts. The element is the
// component's own node unless the template names another.
#pragma once

#include <QColor>

#include "platform/engine/scene/component.h"

namespace valmora {

class NightModeColorChoice : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor defaultColor MEMBER DefaultColor)
  Q_PROPERTY(QColor nightModeColor MEMBER NightModeColor)

 public:
  void Apply();

  QColor DefaultColor;
  QColor NightModeColor;

 protected:
  static constexpr QColor kNightSurface{23, 53, 66};

  NightModeColorChoice(QColor day, QColor night, const char* property = "color")
      : DefaultColor(day), NightModeColor(night), property_(property) {}

  void Start() override { Apply(); }

  QQuickItem* element_ = nullptr;

 private:
  const char* property_;
};

class InitCameraColorByNightMode : public NightModeColorChoice {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* cameraEl MEMBER element_)

 public:
  InitCameraColorByNightMode() : NightModeColorChoice(Qt::black, Qt::white, "background") {}
};

class InitColorByNightMode : public NightModeColorChoice {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* rawImage MEMBER element_)

 public:
  InitColorByNightMode() : NightModeColorChoice(Qt::white, kNightSurface) {}
};

class InitImageColorByNightMode : public NightModeColorChoice {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* image MEMBER element_)

 public:
  InitImageColorByNightMode() : NightModeColorChoice(Qt::white, kNightSurface) {}
};

class InitTextColorByNightMode : public NightModeColorChoice {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* textEl MEMBER element_)

 public:
  InitTextColorByNightMode() : NightModeColorChoice(Qt::black, Qt::white) {}
};

class InitRichTextColorByNightMode : public NightModeColorChoice {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* textEl MEMBER element_)

 public:
  InitRichTextColorByNightMode() : NightModeColorChoice(Qt::black, Qt::white) {}
};

// The pictures are paths of built-in ones.
class InitRawImageByNightMode : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* rawImage MEMBER image_)
  Q_PROPERTY(QString defaultTexture MEMBER day_picture_)
  Q_PROPERTY(QString nightModeTexture MEMBER night_picture_)

 protected:
  void Start() override;

  Node* image_ = nullptr;
  QString day_picture_;
  QString night_picture_;
};

class InitSpriteByNightMode : public InitRawImageByNightMode {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* spriteRenderer MEMBER image_)
  Q_PROPERTY(QString defaultSprite MEMBER day_picture_)
  Q_PROPERTY(QString nightModeSprite MEMBER night_picture_)
};

// Lets the open screen follow a change of the setting: the theme, and its image and plain text colours.
void UpdateNightMode();

}  // namespace valmora
