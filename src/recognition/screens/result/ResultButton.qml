import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// One of the buttons at the foot of a result screen, in the middle of its share.
ActionButton {
    anchorMin: "0,0.5"
    anchorMax: "1,0.5"
    sizeDelta: Qt.point(-Theme.gap, Theme.buttonHeight)
    kind: ActionButton.Secondary
    caption.capitals: true
    caption.fontSize: Theme.smallSize + 2
    caption.letterSpacing: 2
}
