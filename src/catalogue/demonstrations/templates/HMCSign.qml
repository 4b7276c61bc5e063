import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// An element with two looks.
Node {
    dock: Node.Fill

    HMCDemonstration {
        hmcRawImageTop: topLook
        hmcRawImageBottom: bottomLook
    }

    RawImage { id: topLook; alpha: 0 }
    RawImage { id: bottomLook; alpha: 0 }
}
