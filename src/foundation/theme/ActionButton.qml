import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A button with a caption. A screen has at most one primary button.
Button {
    id: button

    enum Kind { Primary, Secondary, Flat }

    property int kind: ActionButton.Primary
    property alias key: caption.key
    property alias caption: caption
    property alias icon: image.name
    property color color: !enabled ? Theme.disabled : kind === ActionButton.Primary ? Theme.accentText : Theme.accent
    property color fill: kind === ActionButton.Flat ? "transparent" : kind === ActionButton.Primary && enabled ? Theme.accent : Theme.accentWash

    implicitWidth: measure.implicitWidth + image.room + 2 * Theme.margin
    implicitHeight: Theme.buttonHeight

    Panel {
        dock: Node.Fill
        color: button.fill
    }
    Panel {
        dock: Node.Fill
        color: button.color
        opacity: button.pressed ? 0.16 : 0
    }
    Icon {
        id: image

        readonly property real room: name ? width + Theme.gap : 0

        x: (button.width - room - caption.textWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        color: button.color
    }
    Caption {
        id: caption

        // A caption that must shrink keeps clear of the button's edges.
        x: Theme.gap + image.room
        y: Theme.gap / 2
        width: button.width - x - Theme.gap
        height: button.height - Theme.gap
        alignment: Qt.AlignCenter
        color: button.color
        fontWeight: Font.Medium
        shrink: true
        joinLines: true
    }
    // The caption's natural width, which shrinking must not change.
    Text {
        id: measure

        visible: false
        text: caption.drawnText
        textFormat: Text.PlainText
        font.family: caption.fontFamily
        font.pixelSize: caption.fontSize
        font.weight: caption.fontWeight
        font.capitalization: caption.capitals ? Font.AllUppercase : Font.MixedCase
    }
}
