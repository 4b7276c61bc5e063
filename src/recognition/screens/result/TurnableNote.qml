import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// A result screen's note, with the button that turns it over below it or, in landscape, beside it.
Node {
    id: panel

    readonly property bool wide: Viewport.landscape
    property alias card: note.card
    property alias canvas: note.canvas
    property alias rotateButton: rotate

    signal pointerDown
    signal turned

    dock: Node.Fill

    NoteCardView {
        id: note

        dock: Node.Fill
        offsetMin: panel.wide ? "420,50" : "0,260"
        offsetMax: panel.wide ? "-420,-40" : "0,-60"
        onPointerDown: panel.pointerDown()
    }
    IconButton {
        id: rotate

        objectName: "Rotate"
        x: panel.wide ? note.x + note.canvas.x + note.canvas.width + Theme.margin : (panel.width - width) / 2
        y: note.y + (panel.wide ? (note.height - height) / 2 : note.canvas.y + note.canvas.height + 60)
        icon: "flip"
        color: Theme.accent
        fill: Theme.accentWash
        onClicked: panel.turned()
    }
}
