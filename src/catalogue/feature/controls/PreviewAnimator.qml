import QtQuick
import Valmora.Engine
import Valmora.Demonstrations
import Valmora.Feature

// The previews. Each takes the note to the poses in which its effect is strongest, and rests there.
Animator {
    id: previews

    property BanknoteTransformer pose
    property Node stage

    PreviewClip { name: "SignInfo Stopped"; owner: previews }
    PreviewClip {
        name: "SignInfo RotateX"
        owner: previews
        duration: 6000
        times: [0, 0.04, 0.2, 0.28, 0.54, 0.62, 0.86, 1]
        tiltX: [0, 0, 30, 30, -30, -30, 20, 0]
    }
    PreviewClip {
        name: "SignInfo RotateXAndMove"
        owner: previews
        duration: 7000
        times: [0, 0.04, 0.24, 0.3, 0.72, 0.8, 1]
        tiltX: [0, 0, 35, 35, -35, -35, 0]
        way: [0.5, 0.5, 0.15, 0.15, 0.85, 0.85, 0.5]
    }
    PreviewClip {
        name: "SignInfo RotateXY"
        owner: previews
        duration: 8000
        times: [0, 0.03, 0.15, 0.38, 0.5, 0.63, 0.87, 1]
        tiltX: [0, 0, 30, -30, 0, 0, 0, 0]
        tiltY: [0, 0, 0, 0, 0, 30, -30, 0]
    }
    PreviewClip {
        // From rest out to a circle of tilts, twice round it and back.
        readonly property var steps: Array.from({length: 97}, (_, index) => index / 96)

        function reach(time) {
            return 30 * Math.sin(Math.min(1, 7 * time, 7 * (1 - time)) * Math.PI / 2);
        }

        name: "SignInfo RotateByRound"
        owner: previews
        duration: 9000
        easing: Easing.Linear
        tiltX: steps.map(time => reach(time) * Math.sin(4 * Math.PI * time))
        tiltY: steps.map(time => reach(time) * Math.cos(4 * Math.PI * time))
    }
    PreviewClip {
        name: "SignInfo Lumen"
        owner: previews
        duration: 5500
        times: [0, 0.06, 0.26, 0.5, 0.66, 0.74, 1]
        light: [0, 0, 1, 1, 0, 0, 1]
    }
    PreviewClip {
        name: "SignInfo RotateX by lumen"
        owner: previews
        duration: 7000
        times: [0, 0.16, 0.32, 0.44, 0.7, 0.84, 1]
        light: [0, 1, 1, 1, 1, 1, 1]
        tiltX: [0, 0, -30, -30, 30, 30, 0]
    }
    PreviewClip {
        name: "SignInfo HMC Demonstration"
        owner: previews
        duration: 6500
        times: [0, 0.04, 0.22, 0.38, 0.66, 0.82, 1]
        tiltX: [0, 0, 50, 50, -50, -50, 0]
    }
    PreviewClip {
        name: "SignInfo HMC Demonstration by lumen"
        owner: previews
        duration: 7500
        times: [0, 0.15, 0.31, 0.44, 0.7, 0.84, 1]
        light: [0, 1, 1, 1, 1, 1, 1]
        tiltX: [0, 0, 50, 50, -50, -50, 0]
    }
    // At a grazing angle the note comes nearer, to make up for what the foreshortening takes.
    PreviewClip {
        name: "SignInfo KippDemonstrationToLeft"
        owner: previews
        duration: 8000
        turnsTilt: true
        times: [0, 0.04, 0.22, 0.42, 0.6, 0.8, 1]
        tiltX: [0, 0, 75, 75, 75, 75, 0]
        turn: [0, 0, 0, 0, 90, 90, 0]
        zoom: [1, 1, 1.3, 1.3, 1.6, 1.6, 1]
    }
    PreviewClip {
        name: "SignInfo KippDemonstrationToRight"
        owner: previews
        duration: 8000
        turnsTilt: true
        times: [0, 0.04, 0.22, 0.42, 0.6, 0.8, 1]
        tiltX: [0, 0, 75, 75, 75, 75, 0]
        turn: [0, 0, 0, 0, -90, -90, 0]
        zoom: [1, 1, 1.3, 1.3, 1.6, 1.6, 1]
    }
    PreviewClip {
        name: "SignInfo OVIKippDemonstration"
        owner: previews
        duration: 9500
        turnsTilt: true
        times: [0, 0.1, 0.28, 0.38, 0.52, 0.68, 0.83, 1]
        tiltX: [0, -30, 75, 75, 75, 75, 75, 0]
        turn: [0, 0, 0, -45, -45, 45, 45, 0]
        zoom: [1, 1, 1.5, 1.5, 1.5, 1.5, 1.5, 1]
    }
    PreviewClip {
        name: "SignInfo TouchSignShow"
        owner: previews
        duration: 5500
        times: [0, 0.12, 0.22, 0.34, 0.5, 0.66, 0.82, 0.92, 1]
        relief: [0, 1, 1, 1, 1, 1, 1, 1, 1]
        finger: [0, 0, 1, 1, 1, 1, 1, 1, 0]
        stroke: [0, 0, 0, -0.6, 0.6, -0.6, 0.6, 0, 0]
    }
}
