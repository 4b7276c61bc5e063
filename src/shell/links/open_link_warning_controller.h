// Asks before a link is opened in the browser.
#pragma once

#include "platform/engine/scene/component.h"
#include "shell/links/addresses.h"

namespace valmora {

// Opens the address with the system's browser or store, without asking.
namespace URLHelper {
void Open(const QString& url);
}

class OpenLinkWarningController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* openLinkWarning MEMBER OpenLinkWarning)
  Q_PROPERTY(QString currentLink MEMBER current_link_ NOTIFY currentLinkChanged)

 public:
  // Replaces an address that is still waiting for its answer.
  void OpenLink(const QString& url);

  // Nothing for an id that is not among the links.
  void OpenLink(const Addresses::Links& links, const QString& link_id);

  Q_INVOKABLE void OnYesClick();
  Q_INVOKABLE void OnNoClick();

  Node* OpenLinkWarning = nullptr;

 signals:
  void currentLinkChanged();

 protected:
  void Start() override { OnNoClick(); }

 private:
  QString current_link_;
};

}  // namespace valmora
