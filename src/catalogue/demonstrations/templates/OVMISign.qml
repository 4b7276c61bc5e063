import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// An ink with a moving glossy line.
Node {
    dock: Node.Fill

    OVMIDemonstration {
        emptyBackgroundRawImage: paper
        backgroundOVMIRawImage: ink
        blueOVMIRawImage: blue
        glossyOVMIRawImage: glossy
    }

    RawImage { id: paper }
    RawImage { id: ink }
    GlossyLine { id: blue }
    GlossyLine { id: glossy }
}
