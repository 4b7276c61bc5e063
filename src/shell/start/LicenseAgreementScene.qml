import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    id: page

    titleKey: "License"
    bar.icon: "close"
    onBack: controller.OnCloseClick()
    overlay: LinkDialog { id: links }

    LicenseAgreementSceneController {
        id: controller

        canvasAll: all
        canvasContent: agreement
        canvasBottom: answers
        closeButton: page.bar.leading
        acceptButton: accept
        notAcceptButton: decline
        centerBorder: divider
        openLinkWarningController: links.controller
    }
    Node {
        id: all

        dock: Node.Fill
        active: false

        Sheet {
            id: agreement

            objectName: "Agreement"
            offsetMin: "0,250"

            Card {
                padding: Theme.margin

                Paragraphs {
                    objectName: "Text"
                    fontSize: 48
                    onLinkTapped: linkId => controller.OnPointerClick(linkId)

                    InitRichTextStringValue { stringResource: "LicenseAgreementText" }
                }
            }
        }
        Panel {
            id: answers

            dock: Node.Bottom
            sizeDelta: "0,250"
            radius: 0

            Rectangle {
                width: answers.width
                height: Theme.hairline
                color: Theme.divider
            }
            Node {
                dock: Node.Center
                sizeDelta: Qt.point(Math.min(answers.width - 3 * Theme.gap, Theme.columnWidth), Theme.buttonHeight)

                ActionButton {
                    id: accept

                    objectName: "Agree"
                    dock: Node.Fill
                    offsetMax: Qt.point(-Theme.gap, 0)
                    key: "Accept"
                    onClicked: controller.OnAcceptClick()
                }
                RawImage {
                    id: divider

                    dock: Node.Center
                    sizeDelta: Qt.point(Theme.hairline, 90)
                    color: Theme.divider
                }
                ActionButton {
                    id: decline

                    objectName: "Decline"
                    dock: Node.Fill
                    anchorMin: "0.5,0"
                    offsetMin: Qt.point(Theme.gap, 0)
                    kind: ActionButton.Secondary
                    key: "NotAccept"
                    onClicked: controller.OnNotAcceptClick()
                }
            }
        }
    }
}
