import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// Two latent images.
Node {
    dock: Node.Fill

    KippDemonstration {
        kippRawImageX: across
        kippRawImageY: along
    }

    RawImage { id: along; alpha: 0 }
    RawImage { id: across; alpha: 0 }
}
