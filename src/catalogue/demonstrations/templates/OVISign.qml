import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// The second colour of an ink.
Node {
    dock: Node.Fill

    OviDemonstration {
        oviRawImage: tilted
    }

    RawImage { id: tilted; alpha: 0 }
}
