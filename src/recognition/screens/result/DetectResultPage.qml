import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

// The recognition result, shared by its scene and the demonstration scene.
Page {
    id: page

    readonly property DetectResultSceneController controller: controller
    readonly property bool wide: Viewport.landscape

    DetectResultSceneImposer {
        id: imposer

        menuPanel: menu.panel
        resultTopPanel: topPanel
        resultTopPanelElements: topElements
        bnkNameText: name
        canvasTouchPanel: touchPanel
        rezInfoContainer: info
        nominalAndModificationFoundText: found
        rezAppNotGarantTextVertical: noticeInPortrait
        rezAppNotGarantTextHorisontal: noticeInLandscape
        buttonsContainer: buttons
        goToSignsButtonContainer: toFeatures
        checkSignButton: toCheck
        returnButtonContainer: toCamera
    }
    DetectResultSceneController {
        id: controller

        detectResultSceneImposer: imposer
        detectSceneAnimator: animator
        noteCard: touchPanel.card
        bnkNameText: name
        audio: audio
        playAudioButton: play
        stopAudioButton: stop
        nominalFoundAudioRus: "Audio/Rus/NominalFound"
        nominalFoundAudioEng: "Audio/Eng/NominalFound"
        rotateButton: touchPanel.rotateButton
        nominalAndModificationFoundText: found
        goToSignsButtonContainer: toFeatures
    }
    ResultMenuAnimator { id: animator; menu: menu }

    Panel {
        dock: Node.Top
        radius: 0

        StatusBarUiMover { isHeight: true }
    }
    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }

        Node {
            id: body

            // In landscape the texts and the buttons share one strip; in portrait each has its own.
            readonly property real buttonsHeight: page.wide ? 460 : toCheck.active ? 620 : toFeatures.active ? 400 : 200
            readonly property real infoBottom: page.wide ? Theme.gap : Theme.margin + buttonsHeight
            readonly property real infoHeight: page.wide ? buttonsHeight : 400

            dock: Node.Fill

            SafeAreaMover {}
            Node {
                dock: Node.Fill
                offsetMin: Qt.point(0, body.infoBottom + body.infoHeight)
                offsetMax: Qt.point(0, page.wide ? 0 : -topPanel.height)

                TurnableNote {
                    id: touchPanel

                    onPointerDown: controller.OnBanknoteImagePointerDown()
                    onTurned: controller.OnRotateButtonClick(touchPanel.canvas)
                }
            }
            Node {
                dock: Node.Bottom
                anchoredPosition: Qt.point(0, body.infoBottom)
                sizeDelta: Qt.point(-2 * Theme.margin, body.infoHeight)

                Node {
                    id: info

                    dock: Node.Fill

                    Caption {
                        id: noticeInPortrait

                        anchorMin: "0,0.575"
                        anchorMax: "1,1"
                        key: "AppNotAcceptSignLong"
                        alignment: Qt.AlignCenter
                        color: Theme.mutedText
                        fontSize: Theme.smallSize
                        shrink: true
                    }
                    Caption {
                        id: noticeInLandscape

                        anchorMin: "0,0.46"
                        anchorMax: "1,1"
                        key: "AppNotAcceptSignLong"
                        alignment: Qt.AlignCenter
                        color: Theme.mutedText
                        fontSize: Theme.smallSize
                        shrink: true
                    }
                    Node {
                        id: found

                        objectName: "Found"
                        dock: Node.Fill

                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.gap / 2

                            Icon { name: "check"; color: Theme.success }
                            Caption {
                                height: Theme.iconSize
                                key: "BnkNominalAndModificationFound"
                                color: Theme.success
                                fontWeight: Font.Medium
                            }
                        }
                    }
                }
            }
            Node {
                dock: Node.Bottom
                anchoredPosition: Qt.point(0, page.wide ? Theme.gap : Theme.margin)
                sizeDelta: Qt.point(Theme.gap - 2 * Theme.margin, body.buttonsHeight)

                Node {
                    id: buttons

                    dock: Node.Fill

                    Node {
                        id: toFeatures

                        dock: Node.Fill

                        ResultButton {
                            objectName: "Features"
                            key: "BanknoteSigns"
                            icon: "loupe"
                            kind: toCheck.active ? ActionButton.Secondary : ActionButton.Primary
                            onClicked: controller.OnBanknoteSignsClick()
                        }
                    }
                    ResultButton {
                        id: toCheck

                        objectName: "Check"
                        anchorMin: page.wide ? "0.38,0.5" : "0,0.5"
                        anchorMax: page.wide ? "0.62,0.5" : "1,0.5"
                        key: "CheckSignBtnText"
                        icon: "shield"
                        kind: ActionButton.Primary
                        onClicked: controller.OnCheckSignClick()
                    }
                    Node {
                        id: toCamera

                        dock: Node.Fill

                        ResultButton {
                            objectName: "AnotherBanknote"
                            key: "AnotherBanknote"
                            icon: "camera"
                            onClicked: controller.OnAnotherBanknoteClick()
                        }
                    }
                }
            }
        }
        Panel {
            id: topPanel

            objectName: "ResultTopPanel"
            dock: Node.Top
            radius: 0

            Caption {
                id: name

                objectName: "BanknoteName"
                dock: Node.Fill
                rich: true
                alignment: Qt.AlignCenter
                fontSize: Theme.bodySize + 4
                fontWeight: Font.Medium
            }
            Node {
                id: topElements

                dock: Node.Fill

                IconButton {
                    objectName: "Menu"
                    dock: Node.Left
                    sizeDelta: "250,0"
                    icon: "menu"
                    onClicked: controller.OnMenuShowClick()
                }
                Node {
                    id: audio

                    objectName: "Audio"
                    dock: Node.Right
                    sizeDelta: "250,0"

                    IconButton {
                        id: play

                        objectName: "PlayAudio"
                        dock: Node.Fill
                        icon: "sound"
                        onClicked: controller.OnPlayAudioClick()
                    }
                    IconButton {
                        id: stop

                        objectName: "StopAudio"
                        dock: Node.Fill
                        active: false
                        icon: "stop"
                        color: Theme.accent
                        fill: Theme.accentWash
                        onClicked: controller.OnStopAudioClick()
                    }
                }
            }
        }
    }
    SideMenu {
        id: menu

        currentScene: Scenes.DetectResultScene
        onDismissed: controller.OnMenuHideClick()
    }
}
