import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A message with one or two answers, over a dimmed screen. It is hidden until it is made active.
Button {
    id: dialog

    property alias key: message.key
    property alias message: message
    property alias icon: image.name
    property alias acceptKey: accept.key
    property alias rejectKey: reject.key
    // A quiet line below the message.
    property alias detail: detail.text
    property alias closable: close.active

    signal closed
    signal accepted
    signal rejected

    dock: Node.Fill
    active: false

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(dialog.width - 3 * Theme.margin, Viewport.landscape ? 1600 : 1240)
        height: column.height + 2 * Theme.margin + Theme.gap
        radius: 1.5 * Theme.radius

        IconButton {
            id: close

            objectName: "Close"
            anchors.right: parent.right
            active: false
            icon: "close"
            iconSize: 68
            color: Theme.mutedText
            onClicked: dialog.closed()
        }
        Column {
            id: column

            x: Theme.margin
            y: Theme.margin + Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.margin

            Icon {
                id: image

                anchors.horizontalCenter: parent.horizontalCenter
                width: 130
                height: 130
                visible: name !== ""
                color: Theme.accent
            }
            Caption {
                id: message

                width: column.width
                alignment: Qt.AlignHCenter
                lineHeight: 1.15
            }
            Caption {
                id: detail

                width: column.width
                active: text !== ""
                alignment: Qt.AlignHCenter
                color: Theme.mutedText
                fontSize: Theme.smallSize
                maximumLineCount: 3
            }
            Row {
                id: answers

                readonly property real share: reject.key ? (column.width - spacing) / 2 : column.width

                spacing: Theme.gap

                ActionButton {
                    id: reject

                    objectName: "Reject"
                    width: answers.share
                    active: key !== ""
                    kind: ActionButton.Secondary
                    onClicked: dialog.rejected()
                }
                ActionButton {
                    id: accept

                    objectName: "Accept"
                    width: answers.share
                    onClicked: dialog.accepted()
                }
            }
        }
    }
}
