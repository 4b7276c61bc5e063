// Shows the front of a note on its raw image, decoded no larger than it will be seen.
#pragma once

#include "foundation/navigation/navigation_scripts.h"

namespace valmora {

class InitNoteThumbnail : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::GoToSignsSceneFromBanknotes* note MEMBER note_)
  // The greatest width at which it is drawn, in layout units.
  Q_PROPERTY(double shownWidth MEMBER shown_width_)

 protected:
  void Start() override;

 private:
  GoToSignsSceneFromBanknotes* note_ = nullptr;
  double shown_width_ = 0;
};

}  // namespace valmora
