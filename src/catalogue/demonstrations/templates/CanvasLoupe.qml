import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// The magnifier. The packager cuts its close-ups to what a lens of this size can see.
Button {
    id: loupe

    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(0, 0)
    sizeDelta: Qt.point(320, 320)
    onPointerDown: script.OnPointerDown()

    LoupeScript {
        id: script

        canvasLoupe: loupe
        canvasScaledImage: copy
        banknoteImage: picture
        moveSpeed: 20
        screenWidth: 1440
        screenHeight: 2560
    }

    RoundWindow {
        objectName: "Canvas"
        dock: Node.Fill

        Node {
            id: copy

            objectName: "Canvas [ScaledBanknote]"
            dock: Node.Center

            RawImage { id: picture; objectName: "RawImage [Banknote]"; dock: Node.Fill }
        }
    }
    RawImage {
        sizeDelta: Qt.point(1400, 1400)
        localScale: Qt.vector3d(0.5, 0.5, 1)
        drawing: "Image/Sign/Loupe"
    }
}
