import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A side button of the main screen: an icon on a disc, with its caption below.
IconButton {
    id: button

    property alias key: caption.key

    sizeDelta: "480,280"
    discSize: 150
    iconSize: 80
    color: "white"
    fill: "#1fffffff"

    Caption {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        y: (button.height + button.discSize) / 2 + 14
        color: "#c8ffffff"
        fontSize: 42
        wrap: false
    }
}
