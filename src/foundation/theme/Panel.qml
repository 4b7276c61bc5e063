import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A node with a filled, rounded face.
Node {
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border
    property alias gradient: face.gradient

    Rectangle {
        id: face

        anchors.fill: parent
        color: Theme.surface
        radius: Theme.radius
    }
}
