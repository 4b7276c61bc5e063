// The desktop host's command line.
#pragma once

#include <QMap>
#include <QSize>
#include <QStringList>
#include <stdexcept>

namespace valmora {

struct HostOptions {
  QString data_folder;  // Empty for the user's data folder.
  QSize window_size{540, 960};
  QString first_scene;  // Empty for the boot scene.
  QString camera;
  QStringList photos;
  bool screen_reader = false;
  QString broker_host;  // Empty for no push service.
  int broker_port = 0;
  QMap<QString, QString> extras;
  bool help = false;
};

// Its text is one line for the user.
class BadOption : public std::runtime_error {
 public:
  explicit BadOption(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// `arguments` begins with the program's name. Throws BadOption.
HostOptions ParseOptions(const QStringList& arguments);

const char* HelpText();

}  // namespace valmora
