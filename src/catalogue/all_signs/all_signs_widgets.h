// The small components of the all-features screen.
#pragma once

#include "foundation/layout/imposer.h"
#include "foundation/model/sign_type.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

class AllSignsScene;

// The round mark on one feature.
class SignButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Animator* dynamicAnimator MEMBER DynamicAnimator)
  Q_PROPERTY(int kind MEMBER kind_ NOTIFY kindChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY kindChanged)

 public:
  Q_INVOKABLE void OnSignButtonClick();
  // Anchors the mark on its feature, whichever way the note lies.
  void SetPivot(DisplayOrientation orientation);
  // Gives the mark the icon and colour of its feature's type.
  void ShowKind(valmora::SignType type);

  void PlayDynamicAnimation() { DynamicAnimator->Play("DynamicSignButtonAnimation"); }
  void PlayViewAnimation() { DynamicAnimator->Play("SignButtonViewState"); }
  Q_INVOKABLE void OnDynamicAnimationEnds();

  std::int64_t sign_id = 0;
  AllSignsScene* Screen = nullptr;
  valmora::SignType SignType = valmora::SignType::Null;  // Null for the mark that cycles.
  float PivotX = 0;                                      // On the picture, 0 to 1 from its lower-left corner.
  float PivotY = 0;

 signals:
  void kindChanged();

 private:
  Animator* DynamicAnimator = nullptr;
  int kind_ = 0;
  QColor color_;
};

// The tab of one feature type. The template takes its colours from the theme, by day and by night.
class SignTypeButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int signType MEMBER type_)
  Q_PROPERTY(valmora::RawImage* selectedBorder MEMBER SelectedBorder)
  Q_PROPERTY(valmora::Label* textEl MEMBER TextEl)
  Q_PROPERTY(QColor pressedColor MEMBER PressedColor)
  Q_PROPERTY(QColor defaultColor MEMBER DefaultColor)
  Q_PROPERTY(QColor notAvailableColor MEMBER NotAvailableColor)
  Q_PROPERTY(QColor dynamicSelectedColor MEMBER DynamicSelectedColor)

 public:
  SignType Type() const { return static_cast<SignType>(type_); }
  bool IsAvailable() const { return _isAvailable; }
  void SetIsAvailable(bool available);

  void ActivateSignType() { ShowState(true, true, DefaultColor); }
  void DeActivateSignType() { ShowState(false, false, DefaultColor); }
  // The feature that is shown by cycling has this type.
  void ActivateSignTypeInDynamic() { ShowState(false, true, DynamicSelectedColor); }

  Q_INVOKABLE void OnPointerDown() { TextEl->SetColor(_isAvailable ? PressedColor : NotAvailableColor); }
  Q_INVOKABLE void OnPointerUp() { TextEl->SetColor(_isAvailable ? DefaultColor : NotAvailableColor); }
  Q_INVOKABLE void OnPointerExit() { OnPointerUp(); }

 private:
  void ShowState(bool bold, bool underlined, const QColor& line_color);

  int type_ = 0;
  bool _isAvailable = false;
  RawImage* SelectedBorder = nullptr;
  Label* TextEl = nullptr;
  QColor PressedColor, DefaultColor, NotAvailableColor, DynamicSelectedColor;
};

// One year of the list.
class ModificationButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* textEl MEMBER TextEl)

 public:
  Q_INVOKABLE void OnModificationButtonClick();
  void InitText() { TextEl->SetText(Modification); }
  // The shown year is bold.
  void SetIsActive(bool active);

  AllSignsScene* AllSignsSceneScript = nullptr;
  QString Modification;

 protected:
  void Start() override { InitText(); }

 private:
  Label* TextEl = nullptr;
};

// Opens the 5000 note of 2010 when its label names that value.
class Open5000ModBnk : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Label* textEl MEMBER TextEl)

 public:
  Q_INVOKABLE void Open5000Bnk();

 private:
  Label* TextEl = nullptr;
};

// Turns the screen after the device whenever a finger has been drawn across it.
class SwipeRotator : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
  void Update() override;

 private:
  QPointF _startPosition, _endPosition;
};

}  // namespace valmora
