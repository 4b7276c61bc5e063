// What the journeys through the shell share.
#pragma once

#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "platform/engine/widgets/rich_text.h"
#include "support/journey.h"

namespace valmora {

class ShellJourney : public Journey {
 protected:
  // A start after the first, on which the licence was accepted.
  void LaunchAccepted(const HostOptions& options = {}) {
    Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
    if (options.broker_host.isEmpty()) ExpectProblem("push client's dependencies");
    Launch(options);
    Step(3 * kFrame);
  }

  // Lets a journey end at the door of another part of the application.
  void ReplaceByEmptyScene(const QString& name) {
    const auto file = writable_folder.Path() / "Empty.qml";
    WriteFile(file, "import Valmora.Engine\nScene {}");
    SceneManager::AddTemplate(name, QUrl::fromLocalFile(file.c_str()));
  }

  // Scrolls to the link of the label named "Text", and taps it.
  void TapLink(const QString& id) {
    QQuickItem& text = *Get("Text").childItems().front();
    for (double y = 0; y < text.height(); y += 30) {
      for (double x = 0; x < text.width(); x += 60) {
        QString link;
        QMetaObject::invokeMethod(&text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(double, x),
                                  Q_ARG(double, y));
        if (RichText::LinkId(link) != id) continue;
        QQuickItem* scroller = &text;
        while (!scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
        scroller->setProperty("contentY", y);
        return Tap(text.mapToScene({x + 6, y + 6}));
      }
    }
    FAIL() << "No link " << id.toStdString();
  }
};

}  // namespace valmora
