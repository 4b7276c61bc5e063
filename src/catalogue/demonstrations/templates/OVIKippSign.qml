import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// Two latent images over the two colours of an ink.
Node {
    dock: Node.Fill

    OVIKippDemonstration {
        kippRawImageLeft: leftImage
        kippRawImageRight: rightImage
        oviRawImageTop: topInk
        oviRawImageBottom: bottomInk
    }

    RawImage { id: bottomInk; alpha: 0 }
    RawImage { id: topInk; alpha: 0 }
    RawImage { id: leftImage; alpha: 0 }
    RawImage { id: rightImage; alpha: 0 }
}
