import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// A thread with two layers of moving figures and a gloss.
Node {
    dock: Node.Fill

    SecurityThread4DDemonstration {
        bgRawImage: foil
        glossImageRawImage: gloss
        maskRawImage: windows
        setTop1RawImage: top1
        setTop2RawImage: top2
        setBottom1RawImage: bottom1
        setBottom2RawImage: bottom2
        topSetsCanvasGroup: topSets
        bottomSetsCanvasGroup: bottomSets
    }

    RawImage { id: foil }
    RawImage { id: windows; visible: false }
    Node {
        id: bottomSets

        dock: Node.Fill

        ThreadFigures { id: bottom2 }
        ThreadFigures { id: bottom1 }
    }
    Node {
        id: topSets

        dock: Node.Fill

        ThreadFigures { id: top2 }
        ThreadFigures { id: top1 }
    }
    ThreadFigures { id: gloss; alpha: 0 }
}
