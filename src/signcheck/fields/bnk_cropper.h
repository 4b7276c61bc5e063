// The field croppers of the three checkable notes.
#pragma once

#include "signcheck/fields/bnk_1000_front.h"
#include "signcheck/fields/bnk_2000_front.h"
#include "signcheck/fields/bnk_5000_front.h"

namespace valmora::SignCheckVq {

struct BnkCropper {
  // Releases what the croppers and the emblem measurers have left from a check.
  void DisposeMats() {
    Bnk5000_2010_Front.DisposeMats();
    Bnk2000Front.DisposeMats();
    Bnk1000Front.DisposeMats();
  }

  // InitBnkCropper: built in this order, the 5000 cropper with its detector folder first.
  Bnk5000Front Bnk5000_2010_Front{"SignCheck/Cascades/5000Front10"};
  SignCheckVq::Bnk2000Front Bnk2000Front;
  SignCheckVq::Bnk1000Front Bnk1000Front;
};

}  // namespace valmora::SignCheckVq
