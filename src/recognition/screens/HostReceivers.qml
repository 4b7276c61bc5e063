import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// The nodes to which the host addresses its messages. They outlive every scene.
Node {
    Node {
        objectName: "CameraAspectRatio"

        CameraAspectRatioChange {}
    }
    Node {
        objectName: "AccessibilityLoader"

        AccessibilityLoader {}
    }
}
