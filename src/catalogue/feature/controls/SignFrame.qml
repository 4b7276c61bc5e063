import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Feature

// The frame around the feature, in the note picture's units.
Node {
    id: frame

    property alias background: backing
    property real spread: 0

    dock: Node.Fill
    active: false

    SignSelectionMovement {}
    Animator {
        Clip {
            name: "Sign Selection Show"
            duration: Theme.slide
            Curve { target: frame; property: "opacity"; values: [0, 1]; fromCurrent: true }
        }
        Clip {
            name: "Sign Selection Hide"
            duration: Theme.slide
            Curve { target: frame; property: "opacity"; values: [1, 0]; fromCurrent: true }
        }
        Clip {
            name: "Sign Selection To Full"
            duration: Theme.slide
            Curve { target: frame; property: "spread"; values: [0, 40]; fromCurrent: true }
        }
        Clip {
            name: "Sign Selection To Small"
            duration: Theme.slide
            Curve { target: frame; property: "spread"; values: [40, 0]; fromCurrent: true }
        }
    }

    Panel {
        id: backing

        anchors.fill: parent
        anchors.margins: -8 - frame.spread
        color: "transparent"
        radius: 12
        border.width: 7
        border.color: "#c0ffffff"
    }
    Panel {
        anchors.fill: backing
        anchors.margins: 2
        color: "transparent"
        radius: 10
        border.width: 3
        border.color: Theme.brand
    }
}
