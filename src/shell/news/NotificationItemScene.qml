import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "Message"
    onBack: controller.OnBackClick()
    overlay: LinkDialog { id: links }

    NotificationItemController { id: item }
    NotificationItemSceneController {
        id: controller

        notificationItemController: item
        openLinkWarningController: links.controller
    }
    Sheet {
        Card {
            active: item.dateText !== ""
            padding: Theme.margin
            spacing: Theme.gap

            Caption { width: parent.width; text: item.dateText; color: Theme.mutedText; fontSize: Theme.smallSize }
            Caption { width: parent.width; text: item.titleText; fontSize: 76; fontWeight: Font.Medium }
            Paragraphs {
                objectName: "Text"
                text: item.contentText
                onLinkTapped: linkId => controller.OnPointerClick(linkId)
            }
        }
    }
}
