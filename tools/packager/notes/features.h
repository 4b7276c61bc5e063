// Which security features a note side presents, and how each is demonstrated.
#pragma once

#include "foundation/model/sign_type.h"
#include "packager/notes/painters.h"

namespace valmora::packager {

struct PresentedFeature {
  std::string element;
  std::string text;  // its id in data/texts/features.xml
  SignType type = SignType::Null;
  SignShowType show_type = SignShowType::Null;
  bool hidden = false;  // demonstrated along with the side's other features, but not listed
  QRectF frame;         // in shown coordinates
  Display display;
};

// Paints the pictures of all of the side's features.
std::vector<PresentedFeature> PresentFeatures(const specimens::Layout& layout);

}  // namespace valmora::packager
