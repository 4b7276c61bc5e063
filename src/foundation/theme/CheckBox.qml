import QtQuick
import Valmora.Engine
import Valmora.Foundation

AbstractToggle {
    id: toggle

    implicitWidth: 160
    implicitHeight: 160

    Rectangle {
        anchors.centerIn: parent
        width: 80
        height: 80
        radius: 20
        color: toggle.isOn ? Theme.accent : "transparent"
        border.color: toggle.isOn ? Theme.accent : Theme.mutedText
        border.width: 6

        Icon {
            anchors.fill: parent
            anchors.margins: 6
            name: "check"
            color: Theme.accentText
            visible: toggle.isOn
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: toggle.SetOn(!toggle.isOn)
    }
}
