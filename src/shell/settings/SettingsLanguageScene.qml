import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "Language"
    onBack: controller.OnBackClick()

    LanguageSetting {
        id: controller

        autoLang: automatic
        rusLang: russian
        engLang: english
    }
    Sheet {
        Card {
            ChoiceRow { id: automatic; objectName: "Auto"; key: "Auto"; onClicked: controller.OnAutoLangPressed() }
            ChoiceRow {
                id: russian

                objectName: "Russian"
                caption.text: "Русский"
                onClicked: controller.OnRusLangPressed()
            }
            ChoiceRow {
                id: english

                objectName: "English"
                caption.text: "English"
                divider: false
                onClicked: controller.OnEngLangPressed()
            }
        }
        Footnote {
            text: Appearance.russian ? "В режиме «Авто» приложение использует язык устройства."
                                     : "With Auto, the application follows the language of the device."
        }
    }
}
