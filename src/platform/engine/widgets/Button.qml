import QtQuick
import Valmora.Engine

// A node that takes presses; its look is its children. Without handlers it shields what lies below.
// "enabled" says whether it is interactable.
Node {
    id: button

    readonly property bool pressed: area.containsPress

    signal clicked
    signal pointerDown
    signal pointerUp
    signal pointerExit

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: button.clicked()
        onPressed: button.pointerDown()
        onReleased: button.pointerUp()
        onCanceled: button.pointerExit()
        onExited: button.pointerExit()
    }
}
