import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Feature

// The slider between the preview, at position 0, and trying the feature out, at 1. A tap moves it to the
// other position; its handle can also be dragged there.
AbstractSlider {
    id: slider

    // The node that carries the screen's controller.
    property Node actionsCanvas
    property alias previewText: preview.text
    // What the screen dims and disables while the feature cannot be tried out.
    readonly property Node face: switchFace

    readonly property real inset: 10
    readonly property real travel: track.width - handle.width - 2 * inset
    property bool dragging: false
    property real dragStart: 0
    // Where the handle stands, 0 to 1 along the track.
    property real handleAt: value

    objectName: "ModeSwitch"
    wholeNumbers: true
    implicitWidth: 568
    implicitHeight: 210

    Behavior on handleAt {
        enabled: !slider.dragging

        NumberAnimation { duration: Theme.quick }
    }

    SignInfoModeSwitcher {
        id: switcher

        actionsCanvas: slider.actionsCanvas
        text1: preview
        text2: trying
        handle: handle
        colorInactive: "#b8ffffff"
    }

    // Even a disabled switch keeps its presses from the screen below.
    Button { dock: Node.Fill }
    Node {
        id: switchFace

        objectName: "Face"
        dock: Node.Fill

        Panel {
            dock: Node.Fill
            color: area.pressed ? Qt.lighter(Theme.brand, 1.4) : Theme.brand
        }
        Panel {
            id: track

            objectName: "Track"
            dock: Node.Center
            anchoredPosition: "0,34"
            sizeDelta: "232,104"
            radius: height / 2
            color: Theme.brandDeep
            border.width: Theme.hairline
            border.color: "#40ffffff"

            RawImage {
                id: handle

                objectName: "Handle"
                dock: Node.CenterLeft
                anchoredPosition: Qt.point(slider.inset + slider.handleAt * slider.travel, 0)
                sizeDelta: "84,84"
                drawing: "Image/Sign/Dot"

                Icon {
                    dock: Node.Center
                    sizeDelta: "46,46"
                    name: slider.value > 0 ? "touch" : "play"
                    color: "white"
                }
            }
        }
        Caption {
            id: preview

            objectName: "PreviewPosition"
            dock: Node.Center
            anchoredPosition: Qt.point(-slider.width / 4, -56)
            sizeDelta: Qt.point(slider.width / 2 - 28, 64)
            alignment: Qt.AlignCenter
            fontSize: 42
            fontWeight: Font.Medium
            shrink: true
        }
        Caption {
            id: trying

            objectName: "TryingPosition"
            dock: Node.Center
            anchoredPosition: Qt.point(slider.width / 4, -56)
            sizeDelta: Qt.point(slider.width / 2 - 28, 64)
            key: "Action"
            alignment: Qt.AlignCenter
            fontSize: 42
            fontWeight: Font.Medium
            shrink: true
        }
        MouseArea {
            id: area

            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                slider.dragStart = mouse.x;
                slider.dragging = false;
            }
            onPositionChanged: mouse => {
                if (!slider.dragging && Math.abs(mouse.x - slider.dragStart) < 24)
                    return;
                slider.dragging = true;
                const left = track.x + slider.inset + handle.width / 2;
                slider.handleAt = Math.min(Math.max((area.x + mouse.x - left) / slider.travel, 0), 1);
                slider.SetValue(slider.handleAt);
            }
            onReleased: {
                if (!slider.dragging)
                    switcher.ToggleSliderValue();
                slider.dragging = false;
                slider.handleAt = Qt.binding(() => slider.value);
            }
            onCanceled: {
                slider.dragging = false;
                slider.handleAt = Qt.binding(() => slider.value);
            }
        }
    }
}
