import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// An image for each direction of tilt about x and y.
Node {
    dock: Node.Fill

    RotateByXYWith4ImagesDemonstration {
        imageX1: x1
        imageX2: x2
        imageY1: y1
        imageY2: y2
    }

    RawImage { id: x1; alpha: 0 }
    RawImage { id: x2; alpha: 0 }
    RawImage { id: y1; alpha: 0 }
    RawImage { id: y2; alpha: 0 }
}
