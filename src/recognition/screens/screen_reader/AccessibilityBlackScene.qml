import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

Page {
    background: "black"

    Node {
        objectName: "AccessibilityController"

        AccessibilityBlackSceneController {}
    }
}
