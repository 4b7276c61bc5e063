import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// Raised ink in a round window, and the finger that strokes it.
Node {
    dock: Node.Center

    TouchSignDemonstration {
        id: touch

        handWidth: 190
        handHeight: 285
        border: ring
        image: view
        reliefImage: relief
        bgImage: ground
        hand: finger
    }

    // The window opens over pictures that keep their size, and so their place on the note.
    RoundWindow {
        id: view

        RawImage { id: ground; sizeDelta: Qt.point(touch.imageMaxSize, touch.imageMaxSize) }
        RawImage { id: relief; sizeDelta: ground.sizeDelta }
    }
    Node {
        id: ring

        dock: Node.Center

        RawImage {
            sizeDelta: Qt.point(780, 780)
            localScale: Qt.vector3d(1, 1, 1).times(ring.width / 710)
            drawing: "Image/Sign/TouchRing"
        }
    }
    Node {
        id: finger

        pivot: Qt.point(0.36, 0.91)  // the fingertip
        sizeDelta: Qt.point(0, 0)

        RawImage {
            sizeDelta: Qt.point(400, 600)
            localScale: Qt.vector3d(1, 1, 1).times(finger.width / 400)
            drawing: "Image/Sign/Hand"
        }
    }
}
