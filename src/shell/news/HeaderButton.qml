import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// An icon and a word at the end of the top bar.
Button {
    id: button

    property alias icon: image.name
    property alias caption: caption
    property color color: Theme.accent

    implicitWidth: row.width + 2 * Theme.gap
    implicitHeight: 160
    onPointerDown: colours.OnPointerDown()
    onPointerUp: colours.OnPointerUp()
    onPointerExit: colours.OnPointerUp()

    TextButtonController {
        id: colours

        textEl: caption
        iconEl: image
        defaultColor: button.color
        pressedColor: Qt.darker(button.color)
        nightDefaultColor: button.color
        nightPressedColor: Theme.text
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap / 2

        Icon { id: image; width: 68; height: 68 }
        Caption { id: caption; height: image.height; fontWeight: Font.Medium; wrap: false }
    }
}
