import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// A note with two sides, as large as fits.
Node {
    id: view

    readonly property NoteCard card: card
    property alias canvas: canvas

    signal pointerDown

    component Face: RawImage {
        dock: Node.Fill
        aspectMode: Node.Envelope

        OneSided {}
    }
    component Turn: Clip {
        id: turn

        property Node sheet
        property real from
        property real to

        duration: from === to ? 0 : 550

        Curve { target: turn.sheet; property: "eulerAngles.y"; values: [turn.from, turn.to] }
    }

    NoteCard {
        id: card

        banknoteCanvas: canvas
        frontImage: front
        bottomImage: back
    }
    Button {
        id: canvas

        objectName: "BanknoteCanvas"
        dock: Node.Fill
        aspectMode: Node.FitInside
        active: false
        onPointerDown: view.pointerDown()

        Animator {
            Turn { name: "OnA"; sheet: canvas }
            Turn { name: "OnRHorisontal"; sheet: canvas; from: 180; to: 180 }
            Turn { name: "RotateToRHorisontal"; sheet: canvas; to: 180 }
            Turn { name: "RotateToRHorisontalReverce"; sheet: canvas; to: -180 }
            Turn { name: "RotateToAHorisontal"; sheet: canvas; from: 180 }
            Turn { name: "RotateToAHorisontalReverce"; sheet: canvas; from: -180 }
        }
        // A soft shadow, as rings.
        Repeater {
            model: 5

            Rectangle {
                required property int index
                readonly property real spread: 7 * (index + 1)

                x: -spread
                y: 12 - spread
                width: canvas.width + 2 * spread
                height: canvas.height + 2 * spread
                radius: 1.5 * spread
                color: "transparent"
                border.color: "#07000000"
                border.width: spread + 14
            }
        }
        Face { id: front; objectName: "Front" }
        Face { id: back; objectName: "Reverse" }
    }
}
