import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Feature

// The card that shows the gesture of dynamic mode. It keeps clear of the feature in the screen's middle.
Button {
    id: card

    readonly property bool upright: Viewport.landscape
    property alias picture: picture
    property alias caption: caption
    property alias closeButton: close

    signal dismissed

    objectName: "ActionHint"
    active: false
    dock: upright ? Node.CenterRight : Node.BottomCenter
    anchoredPosition: upright ? Qt.point(-230, 0) : Qt.point(0, 250)
    sizeDelta: upright ? Qt.point(590, 760) : Qt.point(1280, 360)

    Panel {
        dock: Node.Fill
        color: Qt.alpha(Theme.brandDeep, 0.94)
    }
    RawImage {
        id: picture

        objectName: "HintPicture"
        x: card.upright ? (card.width - width) / 2 : Theme.gap
        y: card.upright ? 50 : 10
        width: card.upright ? 380 : 340
        height: width
    }
    Caption {
        id: caption

        x: card.upright ? 40 : picture.x + picture.width + Theme.gap
        y: card.upright ? picture.y + picture.height : Theme.gap
        width: card.width - x - (card.upright ? 40 : 110)
        height: card.height - y - Theme.gap
        alignment: card.upright ? Qt.AlignCenter : Qt.AlignLeft | Qt.AlignVCenter
        color: "white"
        shrink: true
    }
    IconButton {
        id: close

        objectName: "CloseHint"
        dock: Node.TopRight
        sizeDelta: "170,170"
        icon: "close"
        iconSize: 60
        color: "white"
        onClicked: card.dismissed()
    }
}
