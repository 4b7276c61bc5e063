import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// The help's overlay. The table and the notes that go with it lie under the alignment frames.
Node {
    id: help

    required property Node table
    // The width of the strip, at the right edge, in whose middle the capture buttons lie.
    required property real shutterRoom
    readonly property SignCheckHelpController controller: controller
    property alias steps: steps
    readonly property bool shown: content.active

    component StepButton: ActionButton {
        objectName: "Next"
        height: 130
        key: "Next"
        caption.fontSize: Theme.smallSize
    }

    dock: Node.Fill

    SignCheckHelpController {
        id: controller

        appHelpsContent: content
        appHelpsTableBg: help.table
        appHelpsStep1: step1
        appHelpsStep24: step24
        appHelpsStep3: step3
        appHelpsStep1SquareBg: step1Frame
        appHelpsStep1UI: step1Controls
        appHelpsStep2NextButton: next2
        appHelpsStep4NextButtons: next4
        prevButton: previous
        stepText: stepText
    }
    Button {
        id: content

        objectName: "Help"
        dock: Node.Fill
        active: false

        Node {
            id: steps

            dock: Node.Fill

            Node {
                id: step1

                dock: Node.Fill

                Node {
                    id: step1Frame

                    objectName: "Step1Frame"
                    anchorMin: "0.5,0"
                    anchorMax: "0.5,1"
                    sizeDelta: "1280,0"

                    Node {
                        id: step1Controls

                        dock: Node.Fill

                        HelpCard {
                            dock: Node.BottomCenter
                            anchoredPosition: "0,70"
                            key: "SignCheckHelp1Text"
                            icon: "banknote"

                            StepButton { onClicked: controller.OnNextClick() }
                        }
                    }
                }
            }
            Node {
                id: step3

                dock: Node.Fill

                HelpCard {
                    dock: Node.BottomCenter
                    anchoredPosition: "0,40"
                    key: "SignCheckHelp3Text"
                    icon: "tilt"

                    StepButton { onClicked: controller.OnNextClick() }
                }
            }
            Node {
                id: step24

                dock: Node.Fill

                Button {
                    dock: Node.CenterRight
                    sizeDelta: Qt.point(help.shutterRoom, help.shutterRoom)
                    onClicked: controller.OnNextClick()

                    Panel {
                        dock: Node.Fill
                        sizeDelta: "-20,-20"
                        radius: width / 2
                        color: "transparent"
                        border.color: Theme.gold
                        border.width: 16
                    }
                }
                HelpCard {
                    dock: Node.CenterRight
                    anchoredPosition: Qt.point(-help.shutterRoom - Theme.gap, 0)
                    key: "SignCheckHelp24Text"
                    icon: "camera"

                    IconButton {
                        id: previous

                        objectName: "Previous"
                        width: 130
                        height: 130
                        icon: "chevron_left"
                        color: Theme.accent
                        fill: Theme.accentWash
                        onClicked: controller.OnBackClick()
                    }
                    StepButton { id: next2; onClicked: controller.OnNextClick() }
                    Node {
                        id: next4

                        width: lastButtons.width
                        height: lastButtons.height

                        Row {
                            id: lastButtons

                            spacing: Theme.gap / 2

                            StepButton {
                                objectName: "NotShowAgain"
                                key: "NotShowAny"
                                kind: ActionButton.Secondary
                                onClicked: controller.OnNotShowNextButtonClick()
                            }
                            StepButton { onClicked: controller.OnNextClick() }
                        }
                    }
                }
            }
            Node {
                dock: Node.Fill

                StatusBarUiMover { isTopMargin: true }

                Panel {
                    x: Theme.margin
                    y: 55
                    width: stepText.width + 2 * Theme.margin
                    height: 120
                    radius: height / 2
                    color: Theme.brandDeep

                    Caption { id: stepText; anchors.centerIn: parent; color: "white" }
                }
                IconButton {
                    objectName: "CloseHelp"
                    dock: Node.TopRight
                    sizeDelta: Qt.point(help.shutterRoom, 230)
                    icon: "close"
                    color: "white"
                    fill: Theme.brandDeep
                    onClicked: controller.OnCloseClick()
                }
            }
        }
    }
}
