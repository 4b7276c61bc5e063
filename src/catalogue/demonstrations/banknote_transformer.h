// The pose of the note picture. Preview clips or the sensors write it; the demonstrations read it.
#pragma once

#include "catalogue/demonstrations/demonstration_screen.h"

namespace valmora {

// The tilt about x, as the tilts about x and y that it is for a picture turned by `turn` degrees.
QPointF TiltOfTurnedPicture(float tilt, float turn);

class BanknoteTransformer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* signPicture MEMBER SignPicture)
  Q_PROPERTY(valmora::Node* bnkImageShadow MEMBER BnkImageShadow)
  Q_PROPERTY(valmora::DemonstrationScreen* signInfoScreen MEMBER SignInfoScreen)
  Q_PROPERTY(float maxAngleX MEMBER MaxAngleX)
  Q_PROPERTY(float maxAngleY MEMBER MaxAngleY)
  Q_PROPERTY(float rotationX MEMBER RotationX)
  Q_PROPERTY(float rotationY MEMBER RotationY)
  Q_PROPERTY(float rotationZ MEMBER RotationZ)
  Q_PROPERTY(bool isRotateByZ MEMBER IsRotateByZ)
  Q_PROPERTY(float lumenValue MEMBER LumenValue)
  Q_PROPERTY(float touchSignImageSize MEMBER TouchSignImageSize)
  Q_PROPERTY(float touchSignFingerScale MEMBER TouchSignFingerScale)
  Q_PROPERTY(float touchSignFingerPosition MEMBER TouchSignFingerPosition)
  Q_PROPERTY(bool isFreezeMovement MEMBER IsFreezeMovement)
  Q_PROPERTY(bool isMoveByX MEMBER IsMoveByX)
  Q_PROPERTY(float moveXValue MEMBER MoveXValue)
  Q_PROPERTY(QPointF targetPivot MEMBER TargetPivot)

 public:
  Node* SignPicture = nullptr;
  Node* BnkImageShadow = nullptr;
  DemonstrationScreen* SignInfoScreen = nullptr;

  // Angles are in degrees. At the maximum ones a thread's figures have gone their whole way.
  float MaxAngleX = 30;
  float MaxAngleY = 30;
  float RotationX = 0;
  float RotationY = 0;
  float RotationZ = 0;
  float CompassValue = 0;    // how far the phone has been turned
  bool IsRotateByZ = false;  // whether the normalised tilts allow for the picture's turn
  float StartRotZAngle = 0;  // the turn at which the feature is shown
  float LumenValue = 0;      // 0 to 1: how much light comes through the note

  // The touch preview: two size factors, and the finger's way from -1 to 1.
  float TouchSignImageSize = 0;
  float TouchSignFingerScale = 0;
  float TouchSignFingerPosition = 0;

  bool IsFreezeMovement = false;
  // The picture's pivot travels along a long feature, to the share MoveXValue of the way between its ends.
  bool IsMoveByX = false;
  float MoveXValue = 0.5;
  float MoveXMinValue = 0;
  float MoveXMaxValue = 0;
  QPointF TargetPivot{0.5, 0.5};

  // Dynamic mode: the phone tilts, so the picture does not.
  bool IsImageStatic = false;

  float GetNormRotationX(float shift) const { return NormRotation(shift).x(); }
  float GetNormRotationY(float shift) const { return NormRotation(shift).y(); }
  float NormRotationX() const { return GetNormRotationX(0); }
  float NormRotationY() const { return GetNormRotationY(0); }

  Q_INVOKABLE void OnAnimationEnds();

 protected:
  void Update() override;

 private:
  QPointF NormRotation(float shift) const;
  bool KeepsTurnWhileStatic() const;
};

}  // namespace valmora
