import QtQuick
import Valmora.Engine
import Valmora.Foundation

// The way into recognition, with the warning for a camera permission that is refused for good.
Node {
    readonly property AutoDetectLoadController controller: controller

    dock: Node.Fill

    AutoDetectLoadController {
        id: controller

        autoDetectWarning: warning
        warningTextEl: warning.message
    }
    Dialog {
        id: warning

        objectName: "CameraWarning"
        icon: "camera"
        acceptKey: "OpenAppSettings"
        rejectKey: "Close"
        onAccepted: controller.OpenAppSettings()
        onRejected: controller.CloseWarning()
    }
}
