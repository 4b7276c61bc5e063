// What an image target stands for.
#pragma once

#include <opencv2/core/matx.hpp>

#include "foundation/model/banknote.h"

namespace valmora {

// A value, so that a pass can keep its target when the screen is gone. The driver ties each one to the
// tracker's target of the same note.
struct LibARTarget {
  valmora::Nominal Nominal = valmora::Nominal::Unknown;
  valmora::Modification Modification = valmora::Modification::Unknown;
  valmora::Side Side = valmora::Side::Unknown;
  bool IsLedActivated = false;
  cv::Vec3f CurrentPosition;  // In the world, as last tracked.

  valmora::Banknote Banknote() const { return {Nominal, Modification, Side}; }
  cv::Vec3f GetPosition() const { return CurrentPosition; }
};

}  // namespace valmora
