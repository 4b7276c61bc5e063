// The state of the controls that hold a value. The theme's templates give them their look and handling.
// Their signals come for every change, whether the user or the code made it.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/node.h"

namespace valmora {

// The setters of these controls store first and signal after, so a handler already reads the new
// value. Setting the value already held is silent, which ends the echo when two sides write to
// each other.
class Toggle : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractToggle)
  Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY valueChanged)

 public:
  bool IsOn() const { return on_; }
  Q_INVOKABLE void SetOn(bool on) {
    if (std::exchange(on_, on) != on) emit valueChanged();
  }

 signals:
  void valueChanged();

 private:
  bool on_ = false;
};

// A value from 0 to a maximum.
class Slider : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractSlider)
  Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY maxValueChanged)
  Q_PROPERTY(bool wholeNumbers MEMBER whole_numbers_)

 public:
  float Value() const { return value_; }
  Q_INVOKABLE void SetValue(float value) {
    // Rounds before it clamps: with whole numbers and a maximum of 10, 10.6 becomes 11 and then
    // 10.
    value = std::clamp(whole_numbers_ ? std::round(value) : value, 0.0F, max_value_);
    if (std::exchange(value_, value) != value) emit valueChanged();
  }

  float MaxValue() const { return max_value_; }
  void SetMaxValue(float max_value) {
    // A negative maximum becomes 0, because std::clamp needs its lower bound not to exceed the
    // upper.
    max_value_ = std::max(max_value, 0.0F);
    // Pulls the value under the new maximum: 8 becomes 5 when the maximum falls to 5, and
    // valueChanged then comes before maxValueChanged.
    SetValue(value_);
    emit maxValueChanged();
  }

 signals:
  void valueChanged();
  void maxValueChanged();
  void pointerDown();
  void pointerUp();

 private:
  float value_ = 0;
  // Set the maximum before the value: 5 set under this default is stored as 1, and a later maximum
  // of 10 does not bring it back.
  float max_value_ = 1;
  // Applies from the next SetValue on; a change of the flag alone leaves the value as it is.
  bool whole_numbers_ = false;
};

// The index of one of several options.
class Dropdown : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractDropdown)
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)

 public:
  int Value() const { return value_; }
  // The index is stored as given, without a look at the options, so the two may be set in either
  // order.
  Q_INVOKABLE void SetValue(int value) {
    if (std::exchange(value_, value) != value) emit valueChanged();
  }

  const QStringList& Options() const { return options_; }
  void SetOptions(const QStringList& options) {
    if (std::exchange(options_, options) != options) emit optionsChanged();
  }

 signals:
  void valueChanged();
  void optionsChanged();

 private:
  int value_ = 0;
  QStringList options_;
};

class InputField : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractInputField)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

 public:
  const QString& Text() const { return text_; }
  Q_INVOKABLE void SetText(const QString& text) {
    if (std::exchange(text_, text) != text) emit textChanged();
  }

 signals:
  void textChanged();

 private:
  QString text_;
};

}  // namespace valmora
