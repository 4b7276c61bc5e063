import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// The note against the light.
Node {
    dock: Node.Fill

    LumenDemonstration {
        backImages: inside
        frontImages: shining
        backBanknote: otherSide
        grayMask: paper
    }

    Node { id: inside; dock: Node.Fill }
    RawImage {
        id: otherSide

        dock: Node.Fill
        localScale: Qt.vector3d(-1, 1, 1)
        alpha: 0
    }
    RawImage {
        id: paper

        dock: Node.Fill
        material.shader: "backlit_paper.frag"
        alpha: 0
    }
    Node { id: shining; dock: Node.Fill }
}
