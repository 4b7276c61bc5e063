// Colours a button's text and icon by night mode and by whether the button is pressed.
#pragma once

#include "foundation/settings/app_settings.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

class TextButtonController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* textEl MEMBER TextEl)
  Q_PROPERTY(valmora::RawImage* iconEl MEMBER IconEl)
  Q_PROPERTY(QColor defaultColor MEMBER DefaultColor)
  Q_PROPERTY(QColor pressedColor MEMBER PressedColor)
  Q_PROPERTY(QColor nightDefaultColor MEMBER NightDefaultColor)
  Q_PROPERTY(QColor nightPressedColor MEMBER NightPressedColor)

 public:
  Q_INVOKABLE void OnPointerDown() { Paint(PressedColor, NightPressedColor); }
  // Also when the pointer leaves the button.
  Q_INVOKABLE void OnPointerUp() { Paint(DefaultColor, NightDefaultColor); }

 protected:
  void Start() override { OnPointerUp(); }

 private:
  void Paint(const QColor& day, const QColor& night) {
    const QColor& color = AppSettings::NightMode() ? night : day;
    TextEl->SetColor(color);
    IconEl->SetColor(color);
  }

  Label* TextEl = nullptr;
  RawImage* IconEl = nullptr;
  QColor DefaultColor;
  QColor PressedColor;
  QColor NightDefaultColor;
  QColor NightPressedColor;
};

}  // namespace valmora
