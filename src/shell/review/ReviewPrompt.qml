import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// Put it last in a screen: it shows itself when a review is due.
Node {
    readonly property bool shown: dialog.active

    dock: Node.Fill

    SendReviewController {
        id: controller

        reviewControllerPanel: dialog
    }
    Dialog {
        id: dialog

        objectName: "ReviewPrompt"
        icon: "star"
        key: "DoYouLikeReviewText"
        acceptKey: "Review"
        rejectKey: "Later"
        closable: true
        onAccepted: controller.SendReviewClick()
        onRejected: controller.LaterClick()
        onClosed: controller.CloseClick()
    }
}
