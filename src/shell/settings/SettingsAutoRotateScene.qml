import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "DisplayOrientaion"
    onBack: controller.OnBackClick()

    AutoRotateSettings {
        id: controller

        autoRotate: automatic
        portrait: upright
        landscape: sideways
    }
    Sheet {
        Card {
            ChoiceRow { id: automatic; objectName: key; key: "Auto"; onClicked: controller.OnAutoPressed() }
            ChoiceRow {
                id: upright

                objectName: key
                key: "Portrait"
                onClicked: controller.OnPortraitPressed()
            }
            ChoiceRow {
                id: sideways

                objectName: key
                key: "Landscape"
                divider: false
                onClicked: controller.OnLandscapePressed()
            }
        }
        Footnote {
            text: Appearance.russian ? "В режиме «Авто» экран поворачивается вместе с устройством."
                                     : "With Auto, the screen turns with the device."
        }
    }
}
