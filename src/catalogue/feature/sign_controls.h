// The feature screen's small controls: a mark of the row, the mode switch and the frame around the feature.
#pragma once

#include "catalogue/feature/sign_info_screen.h"

namespace valmora {

class SignMarkController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* roundRawImage MEMBER RoundRawImage)
  Q_PROPERTY(bool isSelected READ IsSelected NOTIFY isSelectedChanged)

 public:
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool selected);
  void UpdateBtnSize();
  Q_INVOKABLE void OnSignButtonClick() { SignInfoScreen->OnSignButtonClick(SignId); }

  std::int64_t SignId = 0;
  valmora::SignInfoScreen* SignInfoScreen = nullptr;

 signals:
  void isSelectedChanged();

 protected:
  void Start() override { UpdateBtnSize(); }

 private:
  Node* RoundRawImage = nullptr;
  bool _isSelected = false;
};

// On a slider whose position 0 is the preview and 1 dynamic mode. Whichever way the mode changes, the slider
// follows it.
class SignInfoModeSwitcher : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* actionsCanvas MEMBER ActionsCanvas)
  Q_PROPERTY(valmora::Label* text1 MEMBER Text1)
  Q_PROPERTY(valmora::Label* text2 MEMBER Text2)
  Q_PROPERTY(QColor colorInactive MEMBER ColorInactive)
  Q_PROPERTY(valmora::RawImage* handle MEMBER Handle)

 public:
  Q_INVOKABLE void ToggleSliderValue();

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateLabelColors();

  Node* ActionsCanvas = nullptr;  // Carries the screen.
  Label* Text1 = nullptr;
  Label* Text2 = nullptr;
  QColor ColorActive, ColorInactive;
  RawImage* Handle = nullptr;
  Slider* _slider = nullptr;
  int _currentSliderValue = 0;
  SignInfoScreen* _signInfoScrit = nullptr;
};

// Plays the states of its node, the frame.
class SignSelectionMovement : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void HideShowRight();
  Q_INVOKABLE void Resize();

 protected:
  // The frame is drawn before the demonstrations.
  void Start() override { GetNode()->setZ(-2); }

 private:
  bool isHidden = false;
  bool isResized = false;
};

}  // namespace valmora
