import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell
import Valmora.SignCheck

BarPage {
    titleKey: "HowCheckAuthenticity"
    bar.icon: "close"
    onBack: controller.OnBackClick()

    SignCheckRecomendationsController { id: controller }
    Sheet {
        Card {
            padding: Theme.margin

            Paragraphs { key: "SignCheckRecomendationsText" }
        }
    }
}
