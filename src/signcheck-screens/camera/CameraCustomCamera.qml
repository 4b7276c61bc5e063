import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition
import Valmora.SignCheck

BarPage {
    titleKey: "Camera"
    onBack: controller.OnBackClick()

    CustomCameraSceneController { id: controller; customCameraSource: source }
    RawImage {
        dock: Node.Fill
        color: Theme.brandDeep
    }
    CameraPreview {
        id: preview

        clip: true
        tracking: false

        CustomCameraSource { id: source; view: preview.view }
    }
    ShutterButton {
        objectName: "TakePhoto"
        dock: Node.BottomCenter
        anchoredPosition: Qt.point(0, Theme.margin)
        onClicked: source.TakePhoto()
    }
}
