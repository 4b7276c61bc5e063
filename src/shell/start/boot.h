// The boot screen's components: what is set up at every start, and which screen comes first.
#pragma once

#include "foundation/layout/imposer.h"

namespace valmora {

class FirstSceneLoaderController : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
};

class FirstSceneLoaderImposer : public AbstractBaseImposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* textAppName MEMBER TextAppName)

 protected:
  void OnNewOrientation(DisplayOrientation orientation, const SafeAreaValues& safe_area) override;
  void OnStart() override;

 private:
  Node* TextAppName = nullptr;
};

// Shows the status bar, once per process.
class OnAppStart : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline bool IsStartAlready = false;

 protected:
  void Start() override;
};

// Writes the first-run defaults.
class InitPlayerPrefs : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
};

}  // namespace valmora
