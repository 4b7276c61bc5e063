import QtQuick
import Valmora.Engine

AbstractLabel {
    id: label

    property int fontSize: 56
    property string fontFamily: "Roboto"
    property bool capitals: false
    property real letterSpacing: 0
    property real lineHeight: 1
    property bool wrap: true
    // Plain text only: shrink to fit the rectangle, or end in an ellipsis after that many lines.
    property bool shrink: false
    property alias maximumLineCount: drawn.maximumLineCount
    // Plain text only: its line breaks count as spaces, so that it wraps only where the rectangle needs it.
    property bool joinLines: false
    readonly property string drawnText: joinLines && !rich ? markup.replace(/\n/g, " ") : markup
    readonly property real textWidth: drawn.contentWidth

    implicitWidth: drawn.implicitWidth
    implicitHeight: drawn.implicitHeight

    Text {
        id: drawn

        // What "height" comes to. Qt 6.4 leaks each binding that reads a property whose own binding resets it.
        readonly property real shownHeight: label.shrink ? label.height : implicitHeight

        width: label.width
        height: label.shrink ? label.height : undefined
        y: label.alignment & Qt.AlignVCenter ? (label.height - shownHeight) / 2 : label.alignment & Qt.AlignBottom ? label.height - shownHeight : 0
        text: label.drawnText
        textFormat: label.rich ? Text.RichText : Text.PlainText
        color: label.color
        font.family: label.fontFamily
        font.pixelSize: label.fontSize
        font.weight: label.fontWeight
        font.capitalization: label.capitals ? Font.AllUppercase : Font.MixedCase
        font.letterSpacing: label.letterSpacing
        fontSizeMode: label.shrink ? Text.Fit : Text.FixedSize
        minimumPixelSize: label.fontSize / 2
        lineHeight: label.lineHeight
        wrapMode: !label.wrap ? Text.NoWrap : label.shrink ? Text.WordWrap : Text.Wrap
        elide: label.rich ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: (label.alignment & Qt.AlignHorizontal_Mask) || Qt.AlignLeft
        verticalAlignment: (label.alignment & Qt.AlignVertical_Mask) || Qt.AlignTop
        onLinkActivated: link => label.ActivateLink(link)
    }
}
