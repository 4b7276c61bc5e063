import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A row of a list: an icon, a caption and, at the right end, "trailing".
Button {
    id: row

    property alias key: caption.key
    property alias caption: caption
    property alias icon: image.name
    property alias trailing: end.data
    property bool divider: true

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Math.max(Theme.rowHeight, caption.height + 2 * Theme.gap)

    Rectangle {
        anchors.fill: parent
        color: Theme.pressed
        visible: row.pressed
    }
    Icon {
        id: image

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        color: Theme.accent
    }
    Caption {
        id: caption

        x: image.name ? image.x + image.width + 52 : Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: end.x - x - Theme.gap
    }
    Row {
        id: end

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2
    }
    Rectangle {
        x: caption.x
        anchors.bottom: parent.bottom
        width: row.width - x
        height: Theme.hairline
        color: Theme.divider
        visible: row.divider
    }
}
