import QtQuick
import Valmora.Engine
import Valmora.Foundation

// An icon to press, on a disc if "fill" is set.
Button {
    id: button

    property alias icon: image.name
    property alias image: image
    property color color: Theme.text
    property color fill: "transparent"
    property real iconSize: Theme.iconSize
    property real discSize: Math.min(width, height, iconSize * 1.9)

    implicitWidth: 180
    implicitHeight: 180

    Rectangle {
        anchors.centerIn: parent
        width: button.discSize
        height: width
        radius: width / 2
        color: button.fill

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.color
            opacity: button.pressed ? 0.16 : 0
        }
    }
    Icon {
        id: image

        objectName: "Image"
        dock: Node.Center
        sizeDelta: Qt.point(button.iconSize, button.iconSize)
        color: button.color
    }
}
