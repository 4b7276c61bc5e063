/*
 * Holds one address while the dialog is open, and passes it to the device only on a yes.
 */
#include "shell/links/open_link_warning_controller.h"

#include "platform/engine/device/device.h"

namespace valmora {

void URLHelper::Open(const QString& url) { Device::Current().OpenUrl(url); }

void OpenLinkWarningController::OpenLink(const QString& url) {
  current_link_ = url;
  emit currentLinkChanged();
  OpenLinkWarning->SetActive(true);
}

void OpenLinkWarningController::OpenLink(const Addresses::Links& links, const QString& link_id) {
  if (links.contains(link_id)) OpenLink(links.at(link_id));
}

void OpenLinkWarningController::OnYesClick() {
  if (!current_link_.isEmpty()) URLHelper::Open(current_link_);
  // Either answer closes the dialog, even if there was no address to open. The address itself
  // stays until the next OpenLink replaces it.
  OnNoClick();
}

void OpenLinkWarningController::OnNoClick() { OpenLinkWarning->SetActive(false); }

}  // namespace valmora
