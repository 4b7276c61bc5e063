// The note against the light: the paper darkens, the other side shows through, and hidden marks appear.
#pragma once

#include "catalogue/demonstrations/demonstration.h"

namespace valmora {

class LumenDemonstration : public Demonstration {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* backImages MEMBER BackImages REQUIRED)
  Q_PROPERTY(valmora::Node* frontImages MEMBER FrontImages REQUIRED)
  Q_PROPERTY(valmora::RawImage* backBanknote MEMBER BackBanknote REQUIRED)
  Q_PROPERTY(valmora::RawImage* grayMask MEMBER GrayMask REQUIRED)

 public:
  Node* BackImages = nullptr;
  Node* FrontImages = nullptr;
  RawImage* BackBanknote = nullptr;
  RawImage* GrayMask = nullptr;

 protected:
  void Show(const Pose& pose) override;
};

}  // namespace valmora
