/*
 * Sets up push messages, the host's receivers and the tour's scene handler, undoes what an
 * interrupted help left behind, and then asks for the first scene, in that order, so that the
 * first scene finds them in place.
 */
#include "app/application.h"

#include <QQuickWindow>

#include "catalogue/tour/app_helps_scene_controller.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/texts/app_resources.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/push/push_client.h"

namespace valmora::Application {
namespace {

// The nodes to which the host sends its messages, whatever the scene.
void AddHostReceivers() { SceneManager::Instantiate("HostReceivers", &Engine::Current().Canvas()); }

}  // namespace

// Any language other than English counts as Russian here.
bool SpeaksRussian() { return AppResources::GetCurrentLanguage() != Language::Eng; }

void Start(const HostOptions& options) {
  std::optional<BrokerAddress> broker;
  // Without a host name the broker stays empty, and the port is ignored.
  if (!options.broker_host.isEmpty()) broker = {options.broker_host.toStdString(), options.broker_port};
  new PushClient(broker, &Engine::Current().Window());

  AddHostReceivers();
  // Subscribed before either LoadScene below, or the first scene could open without this handler.
  SceneManager::OnSceneLoaded.Subscribe(&Engine::Current().Window(),
                                        AppHelpsSceneController::CoverActiveScene);
  AppHelpsController::RestoreAfterInterruptedHelp();
  if (options.first_scene.isEmpty()) {
    SceneManager::LoadScene("BootScene");
  } else {
    // The boot scene, which is skipped, would have done this.
    StatusBarController::SetStatusBarVisible();
    SceneManager::LoadScene(options.first_scene);
  }
}

}  // namespace valmora::Application
