import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "AboutApp"
    onBack: controller.OnBackClick()
    overlay: LinkDialog { id: links }

    AboutAppSceneController {
        id: controller

        aboutAppText: about
        openLinkWarningController: links.controller
    }
    AboutAppContentScaler {
        appName: badge
        description: card
        content: blocks
    }
    ScrollView {
        dock: Node.Fill

        Node {
            id: blocks

            dock: Node.Top

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 95
                width: Math.min(blocks.width - 3 * Theme.gap, Theme.columnWidth)
                spacing: 50

                Panel {
                    id: badge

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Viewport.landscape ? 200 : 360
                    height: width
                    radius: width / 4
                    color: Theme.brand

                    RawImage {
                        anchors.fill: parent
                        anchors.margins: badge.width / 8
                        drawing: "Image/Brand/emblem"
                        color: Theme.gold
                    }
                }
                Card {
                    id: card

                    padding: Theme.margin

                    Paragraphs {
                        id: about

                        objectName: "Text"
                        onLinkTapped: linkId => controller.OnPointerClick(linkId)
                    }
                }
            }
        }
    }
}
