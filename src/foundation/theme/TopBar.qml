import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A title between a leading button and a row of actions. An adapter insets "inner" for the safe area.
Panel {
    id: bar

    property alias titleKey: title.key
    property alias title: title
    property alias icon: leading.icon
    property alias leading: leading
    property alias actions: trailing.data
    property alias inner: inner

    signal clicked

    dock: Node.Top
    sizeDelta: Qt.point(0, Theme.barHeight)
    radius: 0

    Node {
        id: inner

        dock: Node.Fill

        IconButton {
            id: leading

            objectName: "Back"
            dock: Node.Left
            sizeDelta: "210,0"
            icon: "back"
            onClicked: bar.clicked()
        }
        Caption {
            id: title

            x: leading.active ? leading.width : Theme.margin
            width: trailing.x - x - Theme.gap
            height: inner.height
            fontSize: Theme.titleSize
            fontWeight: Font.Medium
            shrink: true
        }
        Row {
            id: trailing

            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: bar.width
        height: Theme.hairline
        color: Theme.divider
    }
}
