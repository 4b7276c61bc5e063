import QtQuick
import Valmora.Engine
import Valmora.Foundation

// The root of a screen.
Scene {
    objectName: "CanvasScreen"
    background: Theme.background

    SetCurrentDragThreshold { dragThreshold: 24 }
}
