import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// Covers the camera while the analysis runs.
RawImage {
    dock: Node.Fill
    color: "#c00b1f28"
    active: false

    Animator {
        Clip {
            name: "WaitRingStartAnimation"
            duration: 1000
            loop: true
            Curve { target: ring; property: "eulerAngles.z"; values: [0, -360]; easing: Easing.Linear }
        }
    }
    RawImage {
        id: ring

        objectName: "Ring"
        anchoredPosition: "0,80"
        sizeDelta: "340,340"
        drawing: "Image/SignCheck/wait_ring"
        color: Theme.brandAccent
    }
    Icon {
        anchoredPosition: "0,80"
        sizeDelta: "150,150"
        name: "shield"
        color: "white"
    }
    Caption {
        anchoredPosition: "0,-210"
        sizeDelta: "1300,100"
        key: "SearchSignFeatures"
        alignment: Qt.AlignCenter
        color: "white"
        fontSize: Theme.titleSize - 6
    }
}
