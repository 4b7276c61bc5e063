import QtQuick
import Valmora.Engine
import Valmora.Camera
import Valmora.Foundation
import Valmora.Recognition

// The camera's picture behind a screen. A frame source feeds view's session.
Node {
    readonly property CameraView view: view
    property alias tracking: view.tracking
    property alias picture: picture

    dock: Node.Fill

    CameraView {
        id: view

        picture: picture
    }
    RawImage {
        id: picture

        objectName: "CameraPicture"
        dock: Node.Center
        active: false
        mipmap: false
    }
}
