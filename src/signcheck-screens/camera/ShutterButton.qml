import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// Takes a photo. The caption says which.
Button {
    id: button

    property alias caption: label.text

    dock: Node.Center
    sizeDelta: "250,250"

    CheckBanknoteButton {}
    Panel {
        dock: Node.Fill
        radius: width / 2
        color: button.pressed ? Theme.brand : Theme.brandDeep
        border.color: "white"
        border.width: 10
    }
    Icon {
        objectName: "RawImage"
        dock: Node.Center
        anchoredPosition: Qt.point(0, label.text ? 24 : 0)
        sizeDelta: "116,116"
        name: "camera"
    }
    Label {
        id: label

        objectName: "Text [lbl]"
        dock: Node.Center
        anchoredPosition: "0,-58"
        sizeDelta: "160,50"
        alignment: Qt.AlignCenter
        fontSize: 40
        fontWeight: Font.Medium
    }
}
