import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// The emblem and the application's name, hung from the top of its parent.
Node {
    dock: Node.TopCenter
    sizeDelta: "800,90"

    Row {
        anchors.centerIn: parent
        spacing: 24

        RawImage {
            width: 90
            height: 90
            drawing: "Image/Brand/emblem"
            color: Theme.gold
        }
        Caption {
            height: 90
            key: "AppName"
            color: Theme.gold
            fontWeight: Font.Medium
            capitals: true
            letterSpacing: 12
            wrap: false
        }
    }
}
