import QtQuick
import Valmora.Engine
import Valmora.Foundation

AbstractInputField {
    id: field

    implicitWidth: 600
    implicitHeight: 140

    Panel {
        dock: Node.Fill
        radius: Theme.radius / 2
        border.color: input.activeFocus ? Theme.accent : Theme.divider
        border.width: Theme.hairline
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        clip: true
        text: field.text
        color: Theme.text
        selectionColor: Theme.accent
        font.family: "Roboto"
        font.pixelSize: Theme.smallSize
        verticalAlignment: Text.AlignVCenter
        onTextEdited: field.SetText(text)
    }
}
