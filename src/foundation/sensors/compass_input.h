// The compass heading and its change since a start, in degrees.
//
//   Node {
//       objectName: "Compass"
//       AndroidCompassProvider { id: provider }
//       CompassHelper { id: helper; androidCompassProvider: provider }
//       CompassInput { compassHelper: helper }
//   }
#pragma once

#include <optional>
#include <span>

#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"

namespace valmora {

// 0 to 360.
float CircularMean(std::span<const float> headings);
// -180 to 180.
float HeadingChange(float start, float now);

// Talks to the compass plug-in, which answers with messages to this component's node. That needs a name.
class AndroidCompassProvider : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline Event<const QString&> CompassCallbackEvent;

  // An owner listens once, however often it asks, and no longer than it lives.
  void RequestCompass(QObject* owner, std::function<void(const QString&)> listener);
  void StopCompassRequests();

  Q_INVOKABLE void CompassCallback(const QString& answer);

 protected:
  void OnDestroy() override { StopCompassRequests(); }
};

class CompassHelper : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::AndroidCompassProvider* androidCompassProvider MEMBER provider_)

 public:
  void StartCompass();
  void StopCompass();
  // Nothing before the first heading.
  std::optional<float> GetCompassValue() const { return _compassValue; }
  void AndroidCompassCallback(const QString& heading);

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  AndroidCompassProvider* provider_ = nullptr;
  std::optional<float> _compassValue;
  bool _isAndroidCompassEnabled = false;
};

class CompassInput : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::CompassHelper* compassHelper MEMBER helper_)

 public:
  bool IsPlay() const { return isPlay; }
  // Starts the compass whatever the value.
  void SetIsPlay(bool play);
  void InitStartValue();
  void StopCompassInput() { helper_->StopCompass(); }

  // The first heading becomes the start when there is none yet.
  float GetCurrentDiffrence();
  // -1 when there is none.
  float LastMagneticHeading() const { return MagneticHeadingList.empty() ? -1 : MagneticHeadingList.back(); }

  std::optional<float> AveregeMagneticHeading;

 protected:
  void Start() override { SetIsPlay(true); }
  void Update() override;

 private:
  CompassHelper* helper_ = nullptr;
  std::vector<float> MagneticHeadingList;
  std::optional<float> StartCompassMagneticHeading;
  bool isPlay = false;
};

}  // namespace valmora
