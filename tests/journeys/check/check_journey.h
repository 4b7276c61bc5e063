// What the journeys through the check share.
#pragma once

#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "signcheck-screens/transfer_objects.h"
#include "support/journey.h"

namespace valmora {

class CheckJourney : public Journey {
 protected:
  // The flag is static and outlives the fixture, so without this reset the next test would start
  // with whatever this one left.
  ~CheckJourney() override { SignCheckTransferObject::IsBackActionForSignCheck = false; }

  static QString TestPhoto(const QString& value, int position) {
    return QString("%1/Image/TestBnkPhotos/%2/pos%3.jpg")
        .arg(Folders::Packaged().c_str(), value)
        .arg(position);
  }

  static void HideHelp() { Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1); }

  void OpenCheck(const BanknoteData& note = {"5000", "2010", "1"}) {
    // Launches only when the app is off, so that a test can launch with its own photos or window
    // first. The note has to be in place before the scene opens.
    if (!IsOn()) LaunchAt("SettingsScene");
    DataTransferer::TransferObject = note;
    Open("PreSignCheckScene");
    Settle();
    ASSERT_EQ(SceneName(), "SignCheckScene");
  }

  // Long enough for the window to turn and the camera to open.
  void Settle() {
    // The condition never holds, so the wait always lasts its full 200 ms.
    WaitUntil([] { return false; }, 200ms);
  }

  void TakePhoto(int position) {
    Tap(QString("Capture%1").arg(position));
    Step();
  }

  void TakeBothPhotos() {
    TakePhoto(1);
    TakePhoto(2);
    ASSERT_TRUE(WaitForScene("SignCheckResultScene"));
    Settle();
  }
};

}  // namespace valmora
