import QtQuick
import Valmora.Engine
import Valmora.Foundation

// The description as a card over the note, to read while the preview plays.
Node {
    id: block

    property alias text: words.text
    property real shown: 0
    readonly property real breadth: Viewport.landscape ? 860 : 1312
    // The height that the screen leaves it above its lower edge.
    property real room: Number.POSITIVE_INFINITY

    sizeDelta: Qt.point(breadth, Math.min(words.height + 96, Viewport.landscape ? 700 : 520, room))

    Animator {
        Clip {
            name: "SignInfo Text Show"
            duration: Theme.slide
            Curve { target: block; property: "shown"; values: [0, 1]; fromCurrent: true }
        }
        Clip {
            name: "SignInfo Text Hide"
            duration: Theme.slide
            Curve { target: block; property: "shown"; values: [1, 0]; fromCurrent: true }
        }
    }
    Panel {
        objectName: "TextBlock"
        dock: Node.Fill
        anchoredPosition: Qt.point(0, 60 * (block.shown - 1))
        active: block.shown > 0
        opacity: block.shown
        color: Qt.alpha(Theme.brandDeep, 0.94)

        ScrollView {
            dock: Node.Fill
            offsetMin: "0,44"
            offsetMax: "0,-44"

            Caption {
                id: words

                x: 56
                width: block.breadth - 2 * x
                rich: true
                color: "white"
                fontSize: Theme.smallSize
                lineHeight: 1.12
            }
        }
    }
}
