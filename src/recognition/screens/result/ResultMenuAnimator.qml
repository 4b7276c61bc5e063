import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// Slides a result screen's side menu in and out.
Animator {
    id: animator

    required property SideMenu menu

    Clip {
        name: "DetectSceneShowMenu"
        duration: Theme.slide
        Curve { target: animator.menu; property: "openness"; values: [0, 1]; fromCurrent: true }
    }
    Clip {
        name: "DetectSceneHideMenu"
        duration: Theme.slide
        Curve { target: animator.menu; property: "openness"; values: [1, 0]; fromCurrent: true }
    }
}
