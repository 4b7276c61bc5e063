import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.AllSigns

Button {
    id: button

    readonly property bool shown: year.fontWeight === Font.Bold

    width: 200
    height: 150
    onClicked: modification.OnModificationButtonClick()

    ModificationButton { id: modification; textEl: year }
    Panel {
        dock: Node.Fill
        sizeDelta: "-16,-44"
        radius: height / 2
        color: button.shown ? Theme.accentWash : button.pressed ? Theme.pressed : "transparent"
    }
    Caption {
        id: year

        objectName: text
        dock: Node.Fill
        alignment: Qt.AlignCenter
        color: button.shown ? Theme.accent : Theme.text
    }
}
