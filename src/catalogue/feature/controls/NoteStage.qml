import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Demonstrations
import Valmora.Feature

// The note with its demonstrations, and the ways in which it passes from one feature to another.
Node {
    id: stage

    property SignInfoController screen
    property alias picture: picture
    property alias frame: frame
    readonly property BanknoteTransformer transformer: transformer
    property real zoom: 1
    // -1 to 1: edge-on at either end, flat at 0.
    property real flip: 0

    dock: Node.Fill
    viewDistance: 6000
    eulerAngles: Qt.vector3d(0, 90 * flip, 0)
    localScale: Qt.vector3d(1, 1, 1).times(zoom * (1 - 0.6 * Math.abs(flip)))
    opacity: 1 - Math.pow(Math.abs(flip), 6)

    BanknoteSignChanger { id: changer; signPicture: picture; signInfoScreen: stage.screen }
    Animator {
        Clip {
            name: "StopState"
            Curve { target: stage; property: "flip"; values: [0] }
        }
        Clip {
            name: "ChangeSign"
            duration: 500
            Curve { target: stage; property: "flip"; values: [0, 0]; fromCurrent: true }
            Curve { target: changer; property: "moveValue"; values: [0, 1] }
            Curve { target: changer; property: "isMove"; values: [1, 0] }
            Cue { onReached: changer.InitSignResources() }
        }
        Clip {
            name: "ChangeSignSideByTransparentStep1"
            duration: 400
            Curve { target: stage; property: "flip"; values: [0, 1]; fromCurrent: true; easing: Easing.InSine }
            Curve { target: changer; property: "moveValue"; values: [0] }
            Curve { target: changer; property: "isMove"; values: [0] }
            Cue { onReached: changer.OnChangeSignWithSideStep1Finished() }
        }
        Clip {
            name: "ChangeSignSideByTransparentStep2"
            duration: 600
            Curve { target: stage; property: "flip"; values: [-1, 0]; easing: Easing.OutSine }
            Curve { target: changer; property: "moveValue"; values: [0, 1] }
            Curve { target: changer; property: "isMove"; values: [1, 0] }
            Cue { onReached: changer.OnChangeSignWithSideStep2Finished() }
        }
    }

    Node {
        id: picture

        objectName: "SignPicture"
        dock: Node.Center
        viewDistance: 6000

        BanknoteTransformer {
            id: transformer

            signPicture: picture
            bnkImageShadow: shadow
            signInfoScreen: stage.screen
        }
        PreviewAnimator { pose: transformer; stage: stage }

        // The screen scales this into a square, whose middle band the note covers.
        Node {
            id: shadow

            dock: Node.Fill
            z: -4

            RawImage {
                anchorMin: "0,0.2585"
                anchorMax: "1,0.7415"
                drawing: "Image/Sign/NoteShadow"
            }
        }
        // Drawn at least at its picture's size, so a smaller copy would only hold up the first frame.
        RawImage { objectName: "RawImage [Banknote]"; dock: Node.Fill; z: -3; mipmap: false }
        SignFrame { id: frame; objectName: "SignFrame" }
        Node { objectName: "BanknoteElements"; dock: Node.Fill }
    }
}
