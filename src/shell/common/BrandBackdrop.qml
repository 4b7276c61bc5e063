import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// The bank's dark ground with its rosette.
Panel {
    id: backdrop

    dock: Node.Fill
    radius: 0
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night ? Theme.background : Theme.brand }
        GradientStop { position: 0.45; color: Theme.night ? Theme.brand : Qt.lighter(Theme.brand, 1.45) }
        GradientStop { position: 1; color: Theme.brandDeep }
    }

    RawImage {
        anchors.centerIn: parent
        width: 0.96 * Math.max(backdrop.width, backdrop.height)
        height: width
        drawing: "Image/Brand/rosette"
        color: Theme.brandAccent
        opacity: 0.12
        mipmap: false
    }
}
