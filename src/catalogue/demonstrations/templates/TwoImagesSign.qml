import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// An image for each direction of tilt about x.
Node {
    dock: Node.Fill

    RotateByXWith2ImagesDemonstration {
        imageX1: x1
        imageX2: x2
    }

    RawImage { id: x1; alpha: 0 }
    RawImage { id: x2; alpha: 0 }
}
