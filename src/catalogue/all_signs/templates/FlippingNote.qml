import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.AllSigns

// The note canvas: two faces on a sheet that flips, and above it the marks, which do not.
Button {
    id: canvas

    property AllSignsScene screen
    property alias front: front
    property alias reverse: reverse
    property alias marks: marks
    property alias rotate: rotate

    component Face: RawImage {
        id: face

        property alias shadow: shadow

        dock: Node.Fill
        aspectMode: Node.Envelope

        OneSided {}
        // Sized so that the scale and turn that the adapter gives it take it just beyond the note.
        RawImage {
            id: shadow

            z: -1
            sizeDelta: face.width > face.height ? Qt.point(face.width, face.height / 2.07) : Qt.point(face.height / 2.3, face.width * 1.11)
            drawing: "Image/note_shadow"
        }
    }
    // Turns the sheet about one axis, and lays it flat about the other.
    component Turn: Clip {
        id: turn

        property Node sheet
        property real from
        property real to
        property bool vertical: false

        duration: from === to ? 0 : 560

        Curve { target: turn.sheet; property: turn.vertical ? "eulerAngles.y" : "eulerAngles.x"; values: [0] }
        Curve { target: turn.sheet; property: turn.vertical ? "eulerAngles.x" : "eulerAngles.y"; values: [turn.from, turn.to] }
    }

    objectName: "BanknoteCanvas"
    dock: Node.Fill
    aspectMode: Node.FitInside
    active: false
    onPointerDown: screen.OnBanknoteImagePointerDown()

    ChangeModification { id: change; allSignsScene: canvas.screen }
    SwipeRotator {}
    Animator {
        Turn { name: "OnA"; sheet: sheet }
        Turn { name: "OnRHorisontal"; sheet: sheet; from: 180; to: 180 }
        Turn { name: "OnRVertical"; sheet: sheet; vertical: true; from: 180; to: 180 }
        Turn { name: "RotateToRHorisontal"; sheet: sheet; to: 180 }
        Turn { name: "RotateToRHorisontalReverce"; sheet: sheet; to: -180 }
        Turn { name: "RotateToAHorisontal"; sheet: sheet; from: 180 }
        Turn { name: "RotateToAHorisontalReverce"; sheet: sheet; from: -180 }
        Turn { name: "RotateToRVertical"; sheet: sheet; vertical: true; to: 180 }
        Turn { name: "RotateToRVerticalReverce"; sheet: sheet; vertical: true; to: -180 }
        Turn { name: "RotateToAVertical"; sheet: sheet; vertical: true; from: 180 }
        Turn { name: "RotateToAVerticalReverce"; sheet: sheet; vertical: true; from: -180 }
        Clip {
            name: "ChangeModificationStep1"
            layer: 1
            duration: 220
            Curve { target: canvas; property: "opacity"; values: [1, 0]; fromCurrent: true }
            Curve { target: canvas; property: "anchoredPosition.x"; values: [0, -260]; fromCurrent: true }
            Cue { onReached: change.ChangeModificationCommand() }
        }
        Clip {
            name: "ChangeModificationStep2"
            layer: 1
            duration: 280
            Curve { target: canvas; property: "opacity"; values: [0, 1] }
            Curve { target: canvas; property: "anchoredPosition.x"; values: [260, 0]; easing: Easing.OutCubic }
            Cue { onReached: change.ActivateBnkAnimator() }
        }
    }
    Node {
        id: sheet

        dock: Node.Fill
        viewDistance: 6000

        Face { id: front; objectName: "Front" }
        Face { id: reverse; objectName: "Reverse" }
    }
    IconButton {
        id: rotate

        objectName: "Rotate"
        sizeDelta: "170,170"
        pivot: Viewport.landscape ? "0.5,0.16" : "-0.1,0.5"
        icon: "flip"
        iconSize: Viewport.landscape ? 62 : 76
        color: Theme.accentText
        fill: Theme.accent
        onClicked: canvas.screen.OnRotateButtonClick(canvas)
    }
    Node {
        id: marks

        objectName: "SignButtons"
        dock: Node.Fill

        MarkSpreader {}
    }
}
