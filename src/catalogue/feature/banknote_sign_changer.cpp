/*
 * Blends the picture's pivot, position, rotation and scale between a last and a new pose by
 * MoveValue. LateUpdate applies the blend while IsMove is set, and the remaining calls are handed
 * to the screen.
 */
#include "catalogue/feature/banknote_sign_changer.h"

#include <QLineF>

#include "catalogue/feature/sign_info_screen.h"

namespace valmora {

float BanknoteSignChanger::GetPivotDelta() const {
  return LastPivot && NewPivot ? static_cast<float>(QLineF(*LastPivot, *NewPivot).length()) : 0;
}

void BanknoteSignChanger::MoveAtOnce() {
  MoveValue = 1;
  Move();
  // Set directly, since SetIsMove would apply the pose a second time. Resetting MoveValue
  // afterwards does not move the picture.
  IsMove = false;
  MoveValue = 0;
}

void BanknoteSignChanger::InitSignResources() {
  screen_->InitSignResources();
  screen_->OnChangeSignWithSideStep2Finished();
}

void BanknoteSignChanger::OnChangeSignWithSideStep1Finished() {
  screen_->OnChangeSignWithSideStep1Finished();
}

void BanknoteSignChanger::OnChangeSignWithSideStep2Finished() {
  screen_->OnChangeSignWithSideStep2Finished();
}

void BanknoteSignChanger::LateUpdate() {
  if (IsMove) Move();
}

void BanknoteSignChanger::SetIsMove(bool move) {
  // A clip ends the move in the frame of its last value, which the picture must still get.
  if (std::exchange(IsMove, move) && !move) Move();
}

// A part with either end absent is left alone. For scale, 0.25 of the way from 1 to 0.7 is 0.925.
void BanknoteSignChanger::Move() {
  const auto between = [this](const auto& last, const auto& next) {
    return last + (next - last) * MoveValue;
  };
  if (LastPivot && NewPivot) {
    QPointF target = *NewPivot;
    const auto* transformer = SignPicture->GetComponent<BanknoteTransformer>();
    // While the transformer moves the picture along X, its own target replaces the new pivot's x.
    if (transformer && transformer->IsMoveByX) target.setX(transformer->TargetPivot.x());
    SignPicture->SetPivot(between(*LastPivot, target));
  }
  if (LastPosition && NewPosition) SignPicture->SetLocalPosition(between(*LastPosition, *NewPosition));
  if (LastRotation && NewRotation) SignPicture->SetLocalRotation(between(*LastRotation, *NewRotation));
  if (LastScale && NewScale) SignPicture->SetLocalScale(between(*LastScale, *NewScale));
}

}  // namespace valmora
