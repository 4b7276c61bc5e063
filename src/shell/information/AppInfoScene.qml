import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "InfoPage"
    onBack: way.GoBack()

    GoBackScript { id: way }
    AppInfoSceneController { id: controller }
    Sheet {
        Card {
            LinkRow {
                objectName: key
                key: "Instruction"
                icon: "bulb"
                onClicked: controller.OnInstructionClick()
            }
            LinkRow {
                objectName: key
                key: "HowCheckAuthenticity"
                icon: "shield"
                onClicked: controller.OnSignCheckRecomendationClick()
            }
            LinkRow {
                objectName: key
                key: "News"
                icon: "bell"
                divider: false
                onClicked: controller.OnNewsClick()
            }
        }
        Card {
            LinkRow {
                objectName: key
                key: "License"
                icon: "document"
                onClicked: controller.OnLicenseAgreementClick()
            }
            LinkRow {
                objectName: key
                key: "AboutApp"
                icon: "info"
                divider: false
                onClicked: controller.OnAboutAppClick()
            }
        }
        Card {
            active: controller.showsTests

            LinkRow {
                objectName: "CameraTest"
                caption.text: Appearance.russian ? "Тест камеры" : "Camera test"
                icon: "camera"
                onClicked: controller.OnTestClick()
            }
            LinkRow {
                objectName: "CheckTest"
                caption.text: Appearance.russian ? "Тест поиска признаков" : "Feature search test"
                icon: "code"
                divider: false
                onClicked: controller.OnTest2Click()
            }
        }
    }
}
