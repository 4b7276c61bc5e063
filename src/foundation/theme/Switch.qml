import QtQuick
import Valmora.Engine
import Valmora.Foundation

AbstractToggle {
    id: toggle

    implicitWidth: 170
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.isOn ? Theme.accent : Theme.disabled

        Rectangle {
            x: toggle.isOn ? parent.width - width - y : y
            y: 12
            width: height
            height: parent.height - 2 * y
            radius: height / 2
            color: toggle.isOn ? Theme.accentText : "white"

            Behavior on x {
                enabled: !opening.running

                NumberAnimation { duration: Theme.quick }
            }
        }
    }
    // The stored value, which a screen sets as it opens, does not slide in.
    Timer { id: opening; interval: Theme.quick; running: true }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -Theme.gap
        onClicked: toggle.SetOn(!toggle.isOn)
    }
}
