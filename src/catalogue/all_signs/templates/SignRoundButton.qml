import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.AllSigns

Button {
    id: mark

    // The ring that spreads from the mark, 0 to 1.
    property real ripple: 1

    sizeDelta: "180,180"
    onClicked: button.OnSignButtonClick()

    SignButton { id: button; dynamicAnimator: animator }
    // Both wait for a flip that is under way before the mark shows.
    Animator {
        id: animator

        Clip {
            name: "SignButtonViewState"
            duration: 900
            Curve { target: mark; property: "opacity"; values: [0, 0, 1]; times: [0, 0.3, 0.55] }
            Curve { target: mark; property: "ripple"; values: [0, 0, 1]; times: [0, 0.4, 1] }
        }
        Clip {
            name: "DynamicSignButtonAnimation"
            duration: 2800
            Curve { target: mark; property: "opacity"; values: [0, 0, 1, 1, 0]; times: [0, 0.1, 0.2, 0.9, 1] }
            Curve { target: mark; property: "ripple"; values: [0, 1, 0, 1]; times: [0.15, 0.5, 0.5, 0.85] }
            Cue { onReached: button.OnDynamicAnimationEnds() }
        }
    }
    Panel {
        sizeDelta: Qt.point(150 + 150 * mark.ripple, 150 + 150 * mark.ripple)
        radius: width / 2
        color: button.color
        opacity: 0.65 * (1 - mark.ripple)
    }
    Panel { sizeDelta: "164,164"; anchoredPosition: "0,-5"; radius: 82; color: "#50000000" }
    Panel {
        sizeDelta: "148,148"
        radius: 74
        color: mark.pressed ? Qt.darker(button.color, 1.2) : button.color
        border.color: "white"
        border.width: 9
    }
    Icon {
        dock: Node.Center
        sizeDelta: "88,88"
        name: ["", "light", "loupe", "tilt", "touch"][button.kind] ?? ""
        color: Theme.brandDeep
    }
}
