import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// A thread with two sets of moving figures and a third that stands.
Node {
    dock: Node.Fill

    SecurityThreadDemonstration {
        bgRawImage: foil
        maskRawImage: windows
        set1RawImage: set1
        set2RawImage: set2
        set3RawImage: set3
    }

    RawImage { id: foil }
    RawImage { id: windows; visible: false }
    ThreadFigures { id: set2 }
    ThreadFigures { id: set1 }
    ThreadFigures { id: set3; active: false }
}
