// Tells whether its node is on the screen or near it, so that a long list can leave its other rows empty.
#pragma once

#include "platform/engine/device/screen.h"
#include "platform/engine/scene/component.h"

namespace valmora {

class ViewWatcher : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool inView MEMBER in_view_ NOTIFY changed)

 signals:
  void changed();

 protected:
  void LateUpdate() override {
    const double screens_from_top = GetNode()->mapToScene({}).y() / Screen::Height();
    const bool in_view = screens_from_top > -0.5 && screens_from_top < 1.25;
    if (std::exchange(in_view_, in_view) != in_view) emit changed();
  }

 private:
  bool in_view_ = false;
};

}  // namespace valmora
