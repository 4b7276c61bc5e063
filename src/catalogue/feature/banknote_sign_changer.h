// Carries the note picture from one feature to the next while a state of the content's animator runs, and
// passes that state's events on to the screen.
#pragma once

#include <optional>

#include "platform/engine/scene/component.h"

Q_MOC_INCLUDE("catalogue/feature/sign_info_screen.h")

namespace valmora {

class SignInfoScreen;

class BanknoteSignChanger : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* signPicture MEMBER SignPicture)
  Q_PROPERTY(valmora::SignInfoScreen* signInfoScreen MEMBER screen_)
  Q_PROPERTY(float moveValue MEMBER MoveValue)
  Q_PROPERTY(bool isMove MEMBER IsMove WRITE SetIsMove)

 public:
  std::optional<QVector3D> LastPosition, NewPosition;
  std::optional<QPointF> LastPivot, NewPivot;
  std::optional<QVector3D> LastScale = QVector3D(1, 1, 1);
  std::optional<QVector3D> NewScale = QVector3D(0.7F, 0.7F, 0.7F);
  std::optional<QQuaternion> LastRotation, NewRotation;

  // 0 when either pivot is absent.
  float GetPivotDelta() const;
  // Gives the picture its new pose without a journey.
  void MoveAtOnce();

  Q_INVOKABLE void InitSignResources();
  Q_INVOKABLE void OnChangeSignWithSideStep1Finished();
  Q_INVOKABLE void OnChangeSignWithSideStep2Finished();

 protected:
  // After the clip has set this frame's value, and over the turn that the transformer has set.
  void LateUpdate() override;

 private:
  void SetIsMove(bool move);
  void Move();

  Node* SignPicture = nullptr;
  SignInfoScreen* screen_ = nullptr;
  float MoveValue = 0;  // 0 for the last pose, 1 for the new one.
  bool IsMove = false;
};

}  // namespace valmora
