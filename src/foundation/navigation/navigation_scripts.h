// The small components that screens put on buttons and on the back key.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

// The back key went down in this frame, and the guided tour, which takes it, is not running.
bool BackKeyDownOutsideTour();

class GoBackScript : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static QString GetBackSceneName();
  // Opens the recorded back target and clears it.
  static void StaticGoBack();
  Q_INVOKABLE void GoBack() { StaticGoBack(); }

 protected:
  void Update() override;
};

class GoToBanknotesScreen : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void GoToBanknotesScreenOnClick();

 protected:
  void Update() override;
};

// Opens the all-features screen of its note; an incomplete one opens the note already held.
class GoToSignsSceneFromBanknotes : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString nominal MEMBER Nominal)
  Q_PROPERTY(QString modificaion MEMBER Modificaion)
  Q_PROPERTY(QString side MEMBER Side)

 public:
  using Component::Component;

  Q_INVOKABLE void GoToSignsSceneOnClick();

  QString Nominal;
  QString Modificaion;
  QString Side = "1";
};

// Quits on the back key.
class CloseApp : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Update() override;
};

}  // namespace valmora
