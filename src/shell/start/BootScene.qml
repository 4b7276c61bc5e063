import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

Page {
    OnAppStart {}
    InitPlayerPrefs {}
    FirstSceneLoaderController {}
    FirstSceneLoaderImposer { textAppName: name }

    BrandBackdrop {}
    RawImage {
        dock: Node.Center
        sizeDelta: "520,520"
        drawing: "Image/Brand/emblem"
        color: Theme.gold
    }
    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }
        Wordmark { id: name }
    }
}
