// What the journeys through the feature screen share.
#pragma once

#include "catalogue/feature/sign_controls.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "support/journey.h"
#include "support/sign_catalogue.h"

namespace valmora {

class FeatureJourney : public Journey {
 protected:
  // Half of 540 by 960, in window coordinates; gestures that start here land on the picture.
  static constexpr QPointF kMiddle{270, 480};

  void SetUp() override {
    // The way back ends at the door of the all-features screen.
    const auto file = writable_folder.Path() / "Empty.qml";
    WriteFile(file, "import Valmora.Engine\nScene {}");
    // Replaces the scene under its real name before the launch, so going back still reports
    // "AllSignsScreen" without the real screen being built.
    SceneManager::AddTemplate("AllSignsScreen", QUrl::fromLocalFile(file.c_str()));
    LaunchAt("AllSignsScreen");
  }

  void Visit(const CataloguedSign& entry) {
    // The entry has to be handed over first, since the feature screen opens on whatever the
    // transfer objects hold.
    entry.HandOver();
    Open("SignInfoScreen");
  }

  // Takes the first catalogued feature of the wanted kind and returns it, so that a test can
  // compare its id with ShownId() later.
  CataloguedSign Visit(SignShowType show_type, SignType type = SignType::Null) {
    const CataloguedSign entry = FirstSign(show_type, type);
    Visit(entry);
    return entry;
  }

  // Looked up anew on every call, so a test that opens another screen does not hold on to an old
  // object.
  BanknoteTransformer& Pose() { return The<BanknoteTransformer>(); }
  static std::int64_t ShownId() { return DataTransferer::SignInfoObject.value(); }

  // Lists the marks that exist at the moment of the call. Tests should look for an id in it and
  // not rely on the order.
  static std::vector<std::int64_t> MarkIds() {
    std::vector<std::int64_t> ids;
    for (const auto* mark : Components::FindAll<SignMarkController>()) ids.push_back(mark->SignId);
    return ids;
  }
};

}  // namespace valmora
