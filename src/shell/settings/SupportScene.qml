import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "Support"
    onBack: controller.OnBackClick()

    SupportSceneController { id: controller }
    Sheet {
        Card {
            padding: Theme.margin
            spacing: Theme.gap

            Icon { width: 120; height: 120; name: "mail"; color: Theme.accent }
            Caption { width: parent.width; key: "Feedback"; fontSize: Theme.titleSize; fontWeight: Font.Medium }
            Paragraphs {
                text: Appearance.russian
                      ? "Напишите нам, если что-то не работает. Укажите модель устройства, версию приложения, а также номинал и год банкноты."
                      : "Write to us if something does not work. Name your device, the version of the application, and the value and year of the banknote."
            }
            Caption { width: parent.width; text: "support@tarvenna.example"; fontWeight: Font.Medium }
        }
        Card {
            padding: Theme.margin
            spacing: Theme.gap

            Icon { width: 120; height: 120; name: "shield"; color: Theme.accent }
            Caption {
                width: parent.width
                text: Appearance.russian ? "Сомневаетесь в банкноте?" : "In doubt about a banknote?"
                fontSize: Theme.titleSize
                fontWeight: Font.Medium
            }
            Paragraphs {
                text: Appearance.russian
                      ? "Служба поддержки не определяет подлинность по фотографии. Не расплачивайтесь этой банкнотой и отнесите её в коммерческий банк: он направит её на экспертизу."
                      : "Support cannot judge a banknote from a photo. Do not pay with it: take it to a commercial bank, which will send it for examination."
            }
        }
    }
}
