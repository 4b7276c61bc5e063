// What templates need to know of the settings.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace valmora {

class Appearance : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool night MEMBER night_ NOTIFY changed)
  Q_PROPERTY(bool russian MEMBER russian_ NOTIFY changed)

 public:
  Appearance();

  // Lets the theme follow a changed setting now. Every change of scene does so too.
  static void Refresh();

 signals:
  void changed();

 private:
  void Read();

  bool night_ = false;
  bool russian_ = false;
};

}  // namespace valmora
