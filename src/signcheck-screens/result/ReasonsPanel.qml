import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell
import Valmora.SignCheck

// Why the features may not have been found, over a dimmed screen.
Button {
    id: panel

    property alias padding: padding
    property alias reasons: reasons
    // An unseen copy of the text, which gives the card its height.
    property alias measure: measure

    signal closed

    dock: Node.Fill
    active: false
    onClicked: closed()

    RawImage {
        dock: Node.Fill
        color: Theme.scrim
    }
    Node {
        id: padding

        dock: Node.Fill

        Button {
            id: card

            readonly property real foot: close.height + 2 * Theme.margin

            anchors.centerIn: parent
            width: padding.width
            height: Math.min(Theme.margin + measure.height + foot, panel.height - 240)

            Panel {
                dock: Node.Fill
                radius: 1.5 * Theme.radius
            }
            ScrollView {
                dock: Node.Fill
                offsetMin: Qt.point(Theme.margin, card.foot)
                offsetMax: Qt.point(-Theme.margin, -Theme.margin)

                Paragraphs { id: reasons; fontSize: 48; lineHeight: 1.1 }
                Paragraphs { id: measure; fontSize: 48; lineHeight: 1.1; opacity: 0 }
            }
            ActionButton {
                id: close

                objectName: "Close"
                dock: Node.BottomCenter
                anchoredPosition: Qt.point(0, Theme.margin)
                sizeDelta: "600,150"
                key: "Close"
                onClicked: panel.closed()
            }
        }
    }
}
