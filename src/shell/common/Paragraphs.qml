import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// Running text with the label's tags.
Caption {
    width: parent.width
    rich: true
    alignment: Qt.AlignLeft | Qt.AlignTop
    fontSize: 52
    lineHeight: 1.2
}
