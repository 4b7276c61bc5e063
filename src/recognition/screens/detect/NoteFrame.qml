import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// Four corners around the place for the note.
Node {
    readonly property BnkBorderController controller: controller

    component Corner: RawImage {
        sizeDelta: "220,220"
        pivot: "0,1"
        drawing: "Image/Icon/frame_corner"
    }

    dock: Node.Fill
    aspectMode: Node.FitInside

    BnkBorderController {
        id: controller

        corner1: topLeft
        corner2: topRight
        corner3: bottomRight
        corner4: bottomLeft
        mat: debugPicture
        imageText: debugText
    }
    RawImage { id: debugPicture; dock: Node.Fill; active: false }
    Caption { id: debugText; dock: Node.Fill; alignment: Qt.AlignCenter; color: "white" }
    Corner { id: topLeft; objectName: "Corner"; dock: Node.TopLeft }
    Corner { id: topRight; dock: Node.TopRight; eulerAngles: "0,0,-90" }
    Corner { id: bottomRight; dock: Node.BottomRight; eulerAngles: "0,0,180" }
    Corner { id: bottomLeft; dock: Node.BottomLeft; eulerAngles: "0,0,90" }
}
