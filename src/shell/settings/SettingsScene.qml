import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "Settings"
    onBack: controller.GoBack()
    overlay: Dialog {
        id: warning

        objectName: "NotificationWarning"
        icon: "bell"
        key: "NotificationSettingsWarning"
        acceptKey: "OpenNotificationSettingsButton"
        rejectKey: "Close"
        onAccepted: controller.OpenNotificationSettingsClick()
        onRejected: controller.CloseNotificationSettingsWarning()
    }

    Settings {
        id: controller

        helpsToggle: hints.toggle
        audioToggle: audio.toggle
        nightModeToggle: night.toggle
        debugToggle: debug.toggle
        currentLangString: language.value
        currentAutoRotateString: orientation.value
        notificationSettingsWarning: warning
    }
    Sheet {
        Card {
            LinkRow {
                id: language

                objectName: key
                key: "Language"
                icon: "language"
                onClicked: controller.OnLanguageClick()
            }
            LinkRow {
                id: orientation

                objectName: "Orientation"
                key: "DisplayOrientaion"
                icon: "rotate_screen"
                onClicked: controller.OnAutoRotateClick()
            }
            SwitchRow { id: night; objectName: key; key: "NightMode"; icon: "moon"; divider: false }
        }
        Card {
            SwitchRow { id: audio; objectName: key; key: "Audio"; icon: "sound" }
            SwitchRow { id: hints; objectName: key; key: "ShowHelps"; icon: "bulb" }
            LinkRow {
                objectName: key
                key: "NotificationSettings"
                icon: "bell"
                divider: false
                onClicked: controller.OnNotificationSettingsClick()
            }
        }
        Card {
            LinkRow { objectName: key; key: "Support"; icon: "help"; onClicked: controller.OnSupportClick() }
            SwitchRow { id: debug; objectName: key; key: "Debug"; icon: "code"; divider: false }
        }
    }
}
