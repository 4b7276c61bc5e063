import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Feature

// The controls of the preview. The node covers the safe area; they keep to its lower edge.
Node {
    id: bar

    property SignInfoController screen
    property alias playButton: play
    property alias pauseButton: pause
    readonly property Animator invitationAnimator: invitationAnimator
    // How far down from the bar's top the page shows things that the description must keep clear of.
    property real textTop: 0
    // The width of the mode switch in the lower right corner, which the invitation points at.
    property real switchWidth: 0

    // In landscape there is no band behind it, so it brings its own.
    component Tool: Button {
        id: tool

        property alias icon: image.name
        property alias key: caption.key

        sizeDelta: "420,270"

        Panel {
            dock: Node.Fill
            offsetMin: "32,30"
            offsetMax: "-32,-30"
            color: tool.pressed ? Qt.lighter(Theme.brand, 1.4) : Theme.brand
        }
        Icon {
            id: image

            objectName: "RawImage"
            dock: Node.Center
            anchoredPosition: "0,34"
            sizeDelta: "88,88"
            color: "white"
        }
        Caption {
            id: caption

            objectName: "Text [lbl]"
            dock: Node.Center
            anchoredPosition: "0,-52"
            sizeDelta: "330,64"
            alignment: Qt.AlignCenter
            color: "white"
            fontSize: Theme.smallSize
            shrink: true
        }
    }
    component Transport: IconButton {
        dock: Node.BottomCenter
        anchoredPosition: "0,30"
        sizeDelta: "210,210"
        discSize: 180
        color: Theme.brandDeep
        fill: Theme.brandAccent
    }

    objectName: "Canvas [Bottom]"
    dock: Node.Fill

    // Runs on below the safe area.
    Button {
        dock: Node.Bottom
        anchoredPosition: "0,-400"
        sizeDelta: "800,670"
        active: !Viewport.landscape

        Panel { dock: Node.Fill; radius: 0; color: Theme.brand }
    }
    SignTextBlock {
        id: block

        readonly property real lift: Viewport.landscape ? 440 : 500

        dock: Viewport.landscape ? Node.BottomLeft : Node.BottomCenter
        anchoredPosition: Qt.point(Viewport.landscape ? 200 : 0, lift)
        room: bar.height - lift - bar.textTop
        text: bar.screen.signDescription
    }
    Tool {
        objectName: "Button [Description]"
        dock: Node.BottomLeft
        icon: "document"
        key: "Description"
        onClicked: bar.screen.OnSignDescriptionClicked(block)
    }
    Transport { id: play; objectName: "PlaySign"; icon: "play"; onClicked: bar.screen.PlaySignButtonOnClick() }
    Transport {
        id: pause

        objectName: "PauseSign"
        active: false
        icon: "pause"
        onClicked: bar.screen.PauseSignButtonOnClick()
    }

    Panel {
        id: invitation

        property real lift: 0

        objectName: "Invitation"
        dock: Node.BottomRight
        // Above the mode switch, which stands in the corner. In portrait the row of marks runs across the screen there, and the description
        // card above it when shown, so it stands above them.
        readonly property real floor: Math.max(270 + 150 + Theme.gap, block.shown > 0 ? block.lift + block.height : 0)

        anchoredPosition: Qt.point(-Theme.gap, (Viewport.landscape ? 290 : floor + 2 * Theme.gap) + lift)
        sizeDelta: "580,150"
        active: opacity > 0
        opacity: 0
        color: Theme.gold

        Rectangle {
            x: invitation.width - bar.switchWidth / 2 + Theme.gap - width / 2
            y: invitation.height - 30
            width: 48
            height: 48
            rotation: 45
            color: invitation.color
        }
        Caption {
            dock: Node.Fill
            sizeDelta: "-60,-40"
            key: "TryItYourself"
            alignment: Qt.AlignCenter
            color: Theme.brandDeep
            fontWeight: Font.Medium
            shrink: true
        }
    }
    Animator {
        id: invitationAnimator

        Clip {
            name: "TryDynamicModeAnimation"
            duration: 4000
            Curve { target: invitation; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.07, 0.92, 1] }
            Curve { target: invitation; property: "lift"; values: [40, 0, 24, 0, 24, 0, 24, 0, 40] }
        }
        Clip {
            name: "TryDynamicModeStopState"
            Curve { target: invitation; property: "opacity"; values: [0] }
        }
    }
}
