import QtQuick
import Valmora.Engine
import Valmora.Demonstrations

// A state of the note picture. Each list holds a value for every one of "times"; what a state does not name
// is put to rest, so that nothing of the last state remains.
Clip {
    id: clip

    property var owner
    readonly property BanknoteTransformer pose: owner.pose
    property var times: []
    property var tiltX: [0]
    property var tiltY: [0]
    property var turn: [0]
    property var light: [0]
    property var zoom: [1]
    property var way: [0.5]
    property var relief: [0]
    property var finger: [0]
    property var stroke: [0]
    property int easing: Easing.InOutSine
    // The effect depends on which way the tilted note is turned.
    property bool turnsTilt: false

    Curve { target: clip.pose; property: "rotationX"; values: clip.tiltX; times: clip.times; easing: clip.easing }
    Curve { target: clip.pose; property: "rotationY"; values: clip.tiltY; times: clip.times; easing: clip.easing }
    Curve { target: clip.pose; property: "rotationZ"; values: clip.turn; times: clip.times }
    Curve { target: clip.pose; property: "isRotateByZ"; values: [clip.turnsTilt ? 1 : 0] }
    Curve { target: clip.pose; property: "lumenValue"; values: clip.light; times: clip.times }
    Curve { target: clip.pose; property: "isMoveByX"; values: [clip.way.length > 1 ? 1 : 0] }
    Curve { target: clip.pose; property: "moveXValue"; values: clip.way; times: clip.times }
    Curve { target: clip.pose; property: "touchSignImageSize"; values: clip.relief; times: clip.times }
    Curve { target: clip.pose; property: "touchSignFingerScale"; values: clip.finger; times: clip.times }
    Curve { target: clip.pose; property: "touchSignFingerPosition"; values: clip.stroke; times: clip.times }
    Curve { target: clip.owner.stage; property: "zoom"; values: clip.zoom; times: clip.times }
    // Standing still is no preview, and has no end to report.
    Cue { onReached: if (clip.duration > 0) clip.pose.OnAnimationEnds() }
}
