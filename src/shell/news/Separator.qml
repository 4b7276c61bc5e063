import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

Node {
    width: parent.width
    height: Theme.hairline

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
}
