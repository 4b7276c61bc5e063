import QtQuick
import Valmora.Engine
import Valmora.Camera
import Valmora.Foundation
import Valmora.Recognition

// Large and plain, for a user who sees a little.
Page {
    background: "black"

    CameraPreview {
        id: preview

        CameraDeviceSource { view: preview.view }
    }
    RawImage {
        objectName: "AccessibilityController"
        dock: Node.Bottom
        sizeDelta: "0,640"
        color: "black"

        AccessibilityDetectSceneController {
            cameraView: preview.view
            currentNominalLabel: value
        }
        Caption {
            id: value

            objectName: "Value"
            dock: Node.Fill
            alignment: Qt.AlignCenter
            color: "#ffe14d"
            fontSize: 480
            fontWeight: Font.Bold
        }
    }
}
