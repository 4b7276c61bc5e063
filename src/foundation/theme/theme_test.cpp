/*
 * Drives a page of themed controls by taps on named items, and compares its look by day and by
 * night. Both tests show the same QML, then step time on before they look at the result.
 */
#include "foundation/navigation/menu_panel.h"
#include "foundation/settings/app_settings.h"
#include "foundation/theme/appearance.h"
#include "platform/base/preferences.h"
#include "platform/engine/widgets/controls.h"
#include "support/stage.h"

namespace valmora {
namespace {

using Theme = Stage;

// The ids tie the parts together: the back button calls the menu's panel, the "Delete" button
// activates the dialog, and rejecting the dialog deactivates it again.
constexpr char kControls[] = R"(
  BarPage {
    titleKey: "Settings"
    onBack: menu.panel.OnMenuButtonClick()
    actions: IconButton { icon: "trash"; onClicked: dialog.active = true; objectName: "Delete" }
    overlay: [
      Dialog { id: dialog; key: "DeleteNewsWarningText"; icon: "trash"; acceptKey: "Yes"; rejectKey: "No"
               onRejected: active = false },
      SideMenu { id: menu; onDismissed: panel.MenuHiding(); MenuPanelImposer { menuPanel: menu } }
    ]
    ScrollView {
      dock: Node.Fill
      Column {
        width: parent.width; spacing: 30
        ListRow { key: "NightMode"; icon: "moon"; trailing: Switch { objectName: "Switch" } }
        ListRow { key: "Language"; icon: "language"; trailing: Icon { name: "chevron_right" } }
        Row {
          x: 60; spacing: 30
          ActionButton { key: "Continue" }
          ActionButton { key: "Repeat"; icon: "repeat"; kind: ActionButton.Secondary }
          CheckBox { isOn: true }
        }
        DropdownList { x: 60; objectName: "List"; options: ["One", "Two"] }
        SeekSlider { x: 60; objectName: "Slider"; maxValue: 10 }
        TextField { x: 60; text: "photos" }
        Caption { x: 60; width: 1320; rich: true; key: "NegResultInfoText" }
      }
    }
  })";

TEST_F(Theme, ControlsAnswerToFingersByDayAndNight) {
  Show(kControls, {"Valmora.Foundation"});
  Tap("Switch");
  Tap("List");
  Tap("Option Two");
  Tap("Slider");
  EXPECT_TRUE(Get<Toggle>("Switch").IsOn());
  // The value is an index from 0, so "Two" is 1.
  EXPECT_EQ(Get<Dropdown>("List").Value(), 1);
  // The tap lands in the middle of the slider, which is 5 with a maxValue of 10.
  EXPECT_NEAR(Get<Slider>("Slider").Value(), 5, 0.1);
  Step(300ms);
  const QImage day = Screenshot("theme-day");

  Preferences::SetInt(SettingKeys::kNightMode, 1);
  // Storing the setting does not notify Appearance, which reads it again only on a refresh or a
  // scene change.
  Appearance::Refresh();
  Tap("Delete");
  Screenshot("theme-dialog");
  // The dialog is closed before the comparison, so that the pixel shows the page and not an
  // overlay.
  Tap("Reject");
  // The same pixel must be less than half as light as by day: if it was 240, it must now be below
  // 120.
  EXPECT_LT(Grab().pixelColor(300, 30).lightness(), day.pixelColor(300, 30).lightness() / 2);
}

TEST_F(Theme, TheSideMenuSlidesInAndOut) {
  Show(kControls, {"Valmora.Foundation"});
  Turn(DeviceOrientation::LandscapeLeft);
  Tap("Back");
  // The menu gets time to slide in before its size is checked, and again below to slide out before
  // it must be hidden.
  Step(400ms);
  EXPECT_EQ(Get("CloseMenu").SizeDelta(), QPointF(270, 180));
  Screenshot("theme-menu");
  Tap("CloseMenu");
  Step(400ms);
  EXPECT_FALSE(IsShown("MenuHome"));
}

}  // namespace
}  // namespace valmora
