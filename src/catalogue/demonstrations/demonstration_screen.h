// What the note picture and its demonstrations need from the screen that shows them.
#pragma once

#include <QImage>

#include "foundation/database/banknote_db_helper.h"
#include "platform/engine/scene/component.h"

namespace valmora {

class DemonstrationScreen : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SignShowType CurrentSignShowType = SignShowType::Null;
  bool IsCompassEnabled = false;
  std::optional<DbBanknoteData> BanknoteData;

  virtual QImage GetLoadedTexture(const QString& path) = 0;

  // The accelerometer's averaged z reading: 1 with the phone held overhead, against a lamp.
  virtual float FaceUpValue() const = 0;

  // A preview has played to its end, or the magnifier has paused.
  virtual void OnAnimationEnds() = 0;
};

// The user has done what a demonstration asks for, so the try-it hint is no longer needed.
inline bool IsActionHappen = false;

}  // namespace valmora
