// The pre-check of the first photo, with its warning and the sample of the expected note.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raw_image.h"
#include "signcheck/modification/bnk_modification_checker.h"

namespace valmora {

// Owns the checker and lends it a panel. Start must have run before the first check, as it
// installs the callbacks through which the checker reaches that panel.
class ModificationWarning : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* bnkNotFoundWarningElements MEMBER BnkNotFoundWarningElements)
  Q_PROPERTY(valmora::Label* warningText MEMBER WarningText)
  Q_PROPERTY(valmora::RawImage* bnkImage MEMBER BnkImage)
  // Packaged paths.
  Q_PROPERTY(QString bnk5000Photo MEMBER Bnk5000Photo)
  Q_PROPERTY(QString bnk2000Photo MEMBER Bnk2000Photo)
  Q_PROPERTY(QString bnk1000Photo MEMBER Bnk1000Photo)

 public:
  Q_INVOKABLE void CloseModificationWarning() { Checker.CloseModificationWarning(); }

  // Public because the capture sequence runs the check on it directly.
  BnkModificationChecker Checker;
  // Raised after the panel is hidden; the capture sequence answers by starting again.
  Event<> OnClosed;

 protected:
  void Start() override;

 private:
  // Fills in the text and picture before the panel becomes visible.
  void Show(const QString& text, Nominal sample);

  Node* BnkNotFoundWarningElements = nullptr;
  Label* WarningText = nullptr;
  RawImage* BnkImage = nullptr;
  QString Bnk5000Photo, Bnk2000Photo, Bnk1000Photo;
};

}  // namespace valmora
