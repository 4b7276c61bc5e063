// The two-sided note of the result screens. NoteCardView.qml is its template.
#pragma once

#include "foundation/database/banknote_db_helper.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

class NoteCard : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* banknoteCanvas MEMBER BanknoteCanvas)
  Q_PROPERTY(valmora::RawImage* frontImage MEMBER FrontImage)
  Q_PROPERTY(valmora::RawImage* bottomImage MEMBER BottomImage)

 public:
  // An upright note is laid on its side. A record without pictures shows nothing.
  void Show(const DbBanknoteData& record, Side side);

  // Turns a note canvas over, and with it the side in DataTransferer.
  static void TurnOver(const Node* canvas, bool reverse);

  Node* BanknoteCanvas = nullptr;

 private:
  RawImage *FrontImage = nullptr, *BottomImage = nullptr;
};

}  // namespace valmora
