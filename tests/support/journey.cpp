/*
 * Starts the whole application on the phone of the test, and makes a second start in the same
 * process behave like a new one.
 */
#include "support/journey.h"

#include "app/application.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "shell/start/boot.h"

namespace valmora {
namespace {

// Resets the static values that would end with a real process. The preferences are read again, so
// what was stored survives.
void ForgetTheProcess() {
  Preferences::Reload();
  DataTransferer::BackScene.reset();
  DataTransferer::TransferObject = {};
  DataTransferer::SignInfoObject.reset();
  AppHelpsController::IsViewHelps = false;
  AppHelpsController::CurrentSlide = -1;
}

}  // namespace

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

Journey::~Journey() { ForgetTheProcess(); }

void Journey::Launch(const HostOptions& options) {
  // Skipped at the first start, so that values a test set beforehand stay.
  if (IsOn()) ForgetTheProcess();
  OnAppStart::IsStartAlready = false;
  // The engine and the host must exist before the application starts on them.
  PowerOn(options, Application::SpeaksRussian);
  Application::Start(options);
  Step(3 * kFrame);
}

void Journey::SetRussian(bool russian) { SetPlayerPrefsLanguage(russian ? Language::Rus : Language::Eng); }

void Journey::SetNight(bool night) { Preferences::SetInt(SettingKeys::kNightMode, night ? 1 : 0); }

void Journey::Capture(const QString& prefix, const Look& look, const QString& name) {
  Step(2 * kFrame);
  // For example "shell-tall_ru_night-news".
  Screenshot(QString("%1-%2-%3").arg(prefix, look.name, name));
}

}  // namespace valmora
