/*
 * Turns a snippet of QML into a scene on the phone, and at the end of the test holds the log
 * against the expected problems.
 */
#include "support/stage.h"

#include <algorithm>

namespace valmora {

void Stage::Show(const QString& content, const QStringList& modules) {
  if (!IsOn()) PowerOn({}, [] { return false; });
  QString source = "import QtQuick\nimport Valmora.Engine\n";
  for (const QString& module : modules) source += "import " + module + "\n";
  // Stage1, then Stage2: a fresh file and name for each call, as QML keeps components by their
  // URL.
  const QString name = "Stage" + QString::number(++scenes_shown_);
  const std::filesystem::path file = writable_folder.Path() / (name + ".qml").toStdString();
  WriteFile(file, (source + "Scene {\n" + content + "\n}").toStdString());
  SceneManager::AddTemplate(name, QUrl::fromLocalFile(file.c_str()));
  Open(name);
}

void Stage::TearDown() {
  // Off first, so that problems logged while shutting down are judged too.
  PowerOff();
  for (const std::string& part : expected_) EXPECT_GT(log.Count(part), 0) << "Not logged: " << part;
  for (const std::string& problem : log.Problems()) {
    const auto is_in_problem = [&](const std::string& part) {
      return problem.find(part) != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(expected_, is_in_problem)) << problem;
  }
}

}  // namespace valmora

// In the global namespace, as QString is, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QPointF& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
