import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// The question before a link opens, with the address that it would open.
Node {
    readonly property OpenLinkWarningController controller: controller

    dock: Node.Fill

    OpenLinkWarningController {
        id: controller

        openLinkWarning: dialog
    }
    Dialog {
        id: dialog

        objectName: "LinkDialog"
        icon: "link"
        key: "OpenLinkInBrowser"
        detail: controller.currentLink
        acceptKey: "Yes"
        rejectKey: "No"
        onAccepted: controller.OnYesClick()
        onRejected: controller.OnNoClick()
    }
}
