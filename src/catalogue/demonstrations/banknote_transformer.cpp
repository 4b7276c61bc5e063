/*
 * Turns the stored tilts and turn into the angles and pivot of the picture, and into the tilts
 * that the demonstrations read.
 */
#include "catalogue/demonstrations/banknote_transformer.h"

#include <cmath>

namespace valmora {

QPointF TiltOfTurnedPicture(float tilt, float turn) {
  // A cosine of straight pieces: 1, 0, -1 and 0 at the quarter turns.
  const auto wave = [](float degrees) { return 1 - std::abs(std::remainder(degrees, 360.0f)) / 90; };
  // A tilt of 30 at a turn of 45 gives 15 and -15.
  return {tilt * wave(turn), tilt * wave(turn + 90)};
}

QPointF BanknoteTransformer::NormRotation(float shift) const {
  const float turn = RotationZ + StartRotZAngle + shift;
  // RotationY counts only on this path; below, both tilts come from RotationX.
  if (!IsRotateByZ || IsImageStatic || !std::isfinite(turn)) return {RotationX, RotationY};
  return TiltOfTurnedPicture(RotationX, turn);
}

void BanknoteTransformer::OnAnimationEnds() {
  if (SignInfoScreen) SignInfoScreen->OnAnimationEnds();
}

bool BanknoteTransformer::KeepsTurnWhileStatic() const {
  if (!SignInfoScreen) return false;
  const SignShowType shown = SignInfoScreen->CurrentSignShowType;
  return shown == SignShowType::HMCMode ||
         (shown == SignShowType::KippMode && !SignInfoScreen->IsCompassEnabled);
}

void BanknoteTransformer::Update() {
  // A frozen picture keeps its last pose.
  if (IsFreezeMovement || !SignPicture) return;
  const float turn = RotationZ + StartRotZAngle;
  if (IsImageStatic) {
    SignPicture->SetEulerAngles({0, 0, KeepsTurnWhileStatic() ? turn : 0});
    return;
  }
  SignPicture->SetEulerAngles({RotationX, RotationY, turn});
  // Ends of 0.2 and 0.8 with a share of 0.25 put the pivot at 0.35.
  if (IsMoveByX)
    SignPicture->SetPivot({std::lerp(MoveXMinValue, MoveXMaxValue, MoveXValue), SignPicture->Pivot().y()});
}

}  // namespace valmora
