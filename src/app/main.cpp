/*
 * Turns the command line into options, builds the Qt application, the engine and the host in that
 * order, starts the first scene and runs the event loop, while a bad option ends the process with
 * a message and its own exit status.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

#include "app/application.h"
#include "platform/base/folders.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/desktop_host.h"

namespace valmora {
namespace {

constexpr int kBadUsage = 2;

int Run(int argc, char** argv) {
  const HostOptions options = ParseOptions({argv, argv + argc});
  if (options.help) {
    std::fputs(HelpText(), stdout);
    return EXIT_SUCCESS;
  }
  // An empty name is valid and means the boot scene.
  if (!options.first_scene.isEmpty() && !SceneManager::HasTemplate(options.first_scene)) {
    throw BadOption("--scene names no scene: \"" + options.first_scene + "\"");
  }
  if (!options.data_folder.isEmpty()) Folders::SetWritable(options.data_folder.toStdString());

  Engine::PrepareProcess();
  // QGuiApplication keeps a reference to this count, so it must be a variable that outlives the
  // application object.
  int own_arguments = 1;  // Qt would take some options for itself.
  const QGuiApplication qt(own_arguments, argv);
  QGuiApplication::setApplicationName("Valmora");
  Engine engine(options.window_size, Engine::Timing::Real);
  const DesktopHost host(options, Application::SpeaksRussian);
  Application::Start(options);
  // Start has only asked for the first scene; this frame opens it before the window is shown.
  engine.Frame({});
  engine.Window().show();
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace valmora

int main(int argc, char** argv) {
  try {
    return valmora::Run(argc, argv);
  } catch (const valmora::BadOption& error) {
    std::fprintf(stderr, "valmora: %s\n", error.what());
    return valmora::kBadUsage;
  }
}
