// The phone's tilt relative to a start pose, smoothed over the last frames.
#pragma once

#include <QVector3D>
#include <deque>

#include "platform/engine/scene/component.h"

namespace valmora {

// The turn about the screen's x axis on one scale from -2 to 2, from an acceleration in g.
float NormalisedY(QVector3D acceleration);

// Degrees, -90 to 90.
float TiltAboutX(QVector3D now, QVector3D start);
float TiltAboutY(QVector3D now, QVector3D start);

class AccelerometerInput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Component::Component;

  bool IsPlay() const { return isPlay; }
  // Switching on takes the present pose as the start; switching off keeps the last means.
  void SetIsPlay(bool play);
  void InitStartValue();

  // One sample each.
  float GetAccelerometerRotX();
  float GetAccelerometerRotY() const;
  float GetAccelerometerZ() const;

  float AveregeRotX = 0;  // Degrees.
  float AveregeRotY = 0;
  float AveregeZ = 0;  // In g; -1 face up, 1 face down.

  // What the last tilt about x was computed from.
  float accelX = 0, accelY = 0, accelZ = 0;
  std::string debugYStr, debugXStr;

 protected:
  void Start() override { SetIsPlay(false); }
  void Update() override;

 private:
  std::deque<float> RotXList, RotYList, RotZList;
  QVector3D StartAccelerometerPosition;
  bool isPlay = false;
};

}  // namespace valmora
