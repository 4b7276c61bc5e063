/*
 * Puts a note's two pictures on one canvas and plays its turns. Show chooses the resting state
 * from the side it is given, while TurnOver goes by the side text in DataTransferer, so the two
 * must agree when a note is shown.
 */
#include "recognition/screens/result/note_card.h"

#include "foundation/components/initialisers.h"
#include "foundation/navigation/data_transferer.h"
#include "platform/engine/animation/animator.h"

namespace valmora {

void NoteCard::Show(const DbBanknoteData& record, Side side) {
  // Width over height also tells whether there is a note to show: a zero width gives 0 and hides
  // the canvas.
  const float ratio = record.bnkSize.x() / record.bnkSize.y();
  BanknoteCanvas->SetActive(ratio > 0);
  if (!BanknoteCanvas->IsActive()) return;
  ShowMaskedPicture(*FrontImage, record.pic_a, record.pic_a_transparentmask);
  ShowMaskedPicture(*BottomImage, record.pic_r, record.pic_r_transparentmask);

  // A note of 65 by 150 has a ratio of 0.433: its pictures are turned by 90 degrees and scaled by
  // 0.433, and the canvas gets 1 / 0.433 = 2.31.
  const bool upright = ratio < 1;
  const float scale = upright ? ratio : 1;
  FrontImage->SetEulerAngles(upright ? QVector3D(0, 0, 90) : QVector3D());
  BottomImage->SetEulerAngles(upright ? QVector3D(0, 0, 90) : QVector3D(0, 180, 0));
  FrontImage->SetLocalScale(scale);
  // An upright back is mirrored by a negative x scale, where a lying one gets the half turn about
  // y.
  BottomImage->SetLocalScale({upright ? -scale : scale, scale, scale});
  FrontImage->SetAspectRatio(ratio);
  BottomImage->SetAspectRatio(ratio);
  BanknoteCanvas->SetAspectRatio(upright ? 1 / ratio : ratio);
  PlayState(BanknoteCanvas, side == Side::Back ? "OnRHorisontal" : "OnA");
}

void NoteCard::TurnOver(const Node* canvas, bool reverse) {
  QString& side = DataTransferer::TransferObject.Side;
  // Decided before the side is overwritten. Any text but "2" counts as the front.
  const bool to_front = side == "2";
  PlayState(canvas,
            QString(to_front ? "RotateToAHorisontal" : "RotateToRHorisontal") + (reverse ? "Reverce" : ""));
  side = to_front ? "1" : "2";
}

}  // namespace valmora
