// The try-it hint of dynamic mode: a looping picture of the gesture, shown until the user acts.
#pragma once

#include <QImage>

#include "foundation/model/sign_type.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

// The flag that sends the hint away, IsActionHappen, lies with the demonstrations that set it.
class HelpsController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* helpsContainer MEMBER HelpsContainer)
  Q_PROPERTY(valmora::RawImage* helpsIcon MEMBER HelpsIcon)
  Q_PROPERTY(valmora::Label* infoText MEMBER InfoText)

 public:
  // Nothing, 0 and none for a type without a hint.
  static QImage GetDynamicModeSmallIcon(SignType type);
  static int GetFramesCount(SignType type);
  static QList<QImage> GetDynamicModeFrames(SignType type);

  void InitHelpIcon(SignType type);
  void ShowAfterTime() { _dynamicModeOpenTime = Clock::Now(); }
  void Show();
  // The hint then stays away until dynamic mode starts again.
  Q_INVOKABLE void Hide();

  bool IsShow = false;

 protected:
  void Update() override;

 private:
  void ShowFrame(int number);

  Node* HelpsContainer = nullptr;
  RawImage* HelpsIcon = nullptr;
  Label* InfoText = nullptr;
  SignType _currentSignType = SignType::Null;
  int _currentFrame = 1;
  QList<QImage> _frames;
  std::optional<Clock::time_point> _framesChangedDateTime, _dynamicModeOpenTime;
};

// Gives pictures and labels the colour of the selected feature type or of the note, when its screen starts.
class InitColorBySignType : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<valmora::Node> images READ GetImages)
  Q_PROPERTY(bool isInitByNominal MEMBER IsInitByNominal)
  Q_PROPERTY(bool isInitBySignType MEMBER IsInitBySignType)

 public:
  QQmlListProperty<Node> GetImages() { return {this, &Images}; }

 protected:
  void Start() override;

 private:
  QList<Node*> Images;
  bool IsInitByNominal = false;
  bool IsInitBySignType = false;
};

}  // namespace valmora
