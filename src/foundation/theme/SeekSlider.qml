import QtQuick
import Valmora.Engine
import Valmora.Foundation

AbstractSlider {
    id: slider

    property color color: Theme.accent
    readonly property real travel: width - handle.width

    implicitWidth: 600
    implicitHeight: 120

    Rectangle {
        x: handle.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: slider.travel
        height: 12
        radius: 6
        color: Theme.divider

        Rectangle {
            width: handle.x
            height: parent.height
            radius: parent.radius
            color: slider.color
        }
    }
    Rectangle {
        id: handle

        x: slider.maxValue > 0 ? slider.value / slider.maxValue * slider.travel : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 28
        color: slider.color
    }
    MouseArea {
        function follow(mouse) {
            slider.SetValue((mouse.x - handle.width / 2) / slider.travel * slider.maxValue);
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            slider.pointerDown();
            follow(mouse);
        }
        onPositionChanged: mouse => follow(mouse)
        onReleased: slider.pointerUp()
        onCanceled: slider.pointerUp()
    }
}
