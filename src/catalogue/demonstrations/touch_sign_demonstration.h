// Raised ink in a round window. In the preview a drawn finger strokes it; in dynamic mode the phone vibrates
// under the user's own.
#pragma once

#include "catalogue/demonstrations/demonstration.h"

namespace valmora {

class TouchSignDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(float imageMaxSize MEMBER ImageMaxSize CONSTANT)
  Q_PROPERTY(float handWidth MEMBER HandWidth)
  Q_PROPERTY(float handHeight MEMBER HandHeight)
  Q_PROPERTY(valmora::Node* border MEMBER Border REQUIRED)
  Q_PROPERTY(valmora::Node* image MEMBER Image REQUIRED)
  Q_PROPERTY(valmora::RawImage* reliefImage MEMBER ReliefImage REQUIRED)
  Q_PROPERTY(valmora::RawImage* bgImage MEMBER BgImage REQUIRED)
  Q_PROPERTY(valmora::Node* hand MEMBER Hand REQUIRED)

 public:
  float ImageMaxSize = 355;
  bool HandMoveHorisontal = false;
  float HandMaxMoveValue = 130;
  float HandWidth = 0;
  float HandHeight = 0;
  Node* Border = nullptr;
  Node* Image = nullptr;
  RawImage* ReliefImage = nullptr;
  RawImage* BgImage = nullptr;
  Node* Hand = nullptr;
  QImage TouchAreaImage;  // white where the relief can be felt

 protected:
  void Show(const Pose& pose) override;

 private:
  bool IsFingerOnRelief() const;
};

}  // namespace valmora
