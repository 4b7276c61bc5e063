import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition
import Valmora.SignCheck

Page {
    id: page

    readonly property bool wide: Viewport.landscape
    // Only a found verdict has no reasons, and only an inconclusive one no disclaimer.
    readonly property bool found: attention.active
    readonly property color tone: found ? Theme.success : disclaimer.active ? Theme.danger : Theme.warning

    SignCheckResultSceneImposer {
        menuPanel: menu.panel
        resultTopPanel: topPanel
        resultTopPanelElements: topElements
        audioButtons: audio
        canvasTouchPanel: touchPanel
        appNotGarantText: disclaimer
        signCheckResult: verdict
        buttonsContainer: buttons
        goToSignsButtonContainer: toFeatures
        returnButtonContainer: toCamera
        debugPanel: score
        negResultInfoPanelPadding: reasons.padding
    }
    BnkSignCheckAudioResultController {
        id: voice

        playAudioButton: play
        stopAudioButton: stop
        positiveRus: "Audio/Rus/Verdict/Positive"
        negativeRus: "Audio/Rus/Verdict/Negative"
        tryAgainRus: "Audio/Rus/Verdict/TryAgain"
        positiveEng: "Audio/Eng/Verdict/Positive"
        negativeEng: "Audio/Eng/Verdict/Negative"
        tryAgainEng: "Audio/Eng/Verdict/TryAgain"
    }
    SignCheckResultController {
        id: controller

        resultText: headline
        resultInfoIcon: info
        resultAttentionIcon: attention
        partialResultDebugText: score
        appNotGarantTextContainer: disclaimer
        negResultInfoPanel: reasons
        negResultInfoPanelText: reasons.reasons
        negResultInfoPanelSize: reasons.measure
        audioResultController: voice
        noteCard: touchPanel.card
        detectSceneAnimator: animator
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

            readonly property real verdictBottom: page.wide ? 250 : 680
            readonly property real verdictHeight: page.wide ? 260 : 560

            dock: Node.Fill

            SafeAreaMover {}
            Node {
                dock: Node.Fill
                offsetMin: Qt.point(0, body.verdictBottom + body.verdictHeight - (page.wide ? 50 : 80))
                offsetMax: Qt.point(0, page.wide ? 0 : -topPanel.height)

                TurnableNote {
                    id: touchPanel

                    onTurned: controller.OnRotateButtonClick(touchPanel.canvas)
                }
            }
            Node {
                dock: Node.Bottom
                anchoredPosition: Qt.point(0, body.verdictBottom)
                sizeDelta: Qt.point(0, body.verdictHeight)

                Caption {
                    id: disclaimer

                    objectName: "Disclaimer"
                    dock: Node.Fill
                    key: "AppNotGarantSignCheck"
                    alignment: page.wide ? Qt.AlignHCenter | Qt.AlignBottom : Qt.AlignCenter
                    color: Theme.mutedText
                    fontSize: Theme.smallSize
                }
                Node {
                    id: verdict

                    dock: Node.Fill

                    Panel {
                        anchors.centerIn: parent
                        width: page.wide ? 1460 : body.width - 2 * Theme.margin
                        height: page.wide ? 136 : 204
                        color: Qt.alpha(page.tone, 0.12)

                        Icon {
                            x: 1.5 * Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            name: page.found ? "check" : disclaimer.active ? "close" : "repeat"
                            color: page.tone
                        }
                        Icon {
                            id: attention

                            objectName: "Attention"
                            dock: Node.CenterRight
                            anchoredPosition: "-46,0"
                            sizeDelta: Qt.point(Theme.iconSize, Theme.iconSize)
                            active: false
                            name: "attention"
                            color: Theme.mutedText
                        }
                        IconButton {
                            id: info

                            objectName: "Info"
                            dock: Node.Right
                            sizeDelta: "180,0"
                            active: false
                            icon: "info"
                            color: Theme.accent
                            fill: Theme.surface
                            discSize: 116
                            onClicked: controller.OnNegResultInfoClick()
                        }
                    }
                    Caption {
                        id: headline

                        objectName: "Verdict"
                        dock: Node.Fill
                        rich: true
                        alignment: Qt.AlignCenter
                        color: page.tone
                        fontSize: 62
                        fontWeight: Font.Medium
                    }
                }
            }
            Node {
                dock: Node.Bottom
                anchoredPosition: Qt.point(0, page.wide ? 0 : Theme.margin)
                sizeDelta: Qt.point(Theme.gap - 2 * Theme.margin, page.wide ? 480 : 620)

                Node {
                    id: buttons

                    dock: Node.Fill

                    Node {
                        id: toFeatures

                        dock: Node.Fill

                        ResultButton { objectName: "Features"; key: "BanknoteSigns"; icon: "loupe"; onClicked: controller.GoToSignsClick() }
                    }
                    ResultButton {
                        objectName: "Repeat"
                        anchorMin: page.wide ? "0.38,0.5" : "0,0.5"
                        anchorMax: page.wide ? "0.62,0.5" : "1,0.5"
                        key: "Repeat"
                        icon: "repeat"
                        kind: page.found ? ActionButton.Secondary : ActionButton.Primary
                        onClicked: controller.OnRepeatClick()
                    }
                    Node {
                        id: toCamera

                        dock: Node.Fill

                        ResultButton { objectName: "AnotherBanknote"; key: "AnotherBanknote"; icon: "camera"; onClicked: controller.OnAnotherBnkClick() }
                    }
                }
            }
            Caption {
                id: score

                objectName: "Score"
                x: Theme.margin
                y: topPanel.height + Theme.gap
                color: Theme.mutedText
            }
        }
        Panel {
            id: topPanel

            dock: Node.Top
            radius: 0

            Node {
                id: topElements

                dock: Node.Fill

                IconButton { objectName: "Menu"; dock: Node.Left; sizeDelta: "250,0"; icon: "menu"; onClicked: controller.OnMenuShowClick() }
                Caption {
                    dock: Node.Fill
                    sizeDelta: "-760,0"
                    key: "FeaturesSearchResult"
                    alignment: Qt.AlignCenter
                    fontSize: Theme.bodySize + 4
                    fontWeight: Font.Medium
                }
                IconButton { objectName: "CloseResult"; dock: Node.Right; sizeDelta: "200,0"; icon: "close"; onClicked: controller.OnCloseClick() }
            }
            Node {
                dock: Node.Fill
                offsetMax: "-150,0"

                Node {
                    id: audio

                    dock: Node.Right
                    sizeDelta: "180,0"

                    IconButton { id: play; objectName: "PlayAudio"; dock: Node.Fill; icon: "sound"; onClicked: voice.OnPlayAudioClick() }
                    IconButton {
                        id: stop

                        objectName: "StopAudio"
                        dock: Node.Fill
                        active: false
                        icon: "stop"
                        color: Theme.accent
                        fill: Theme.accentWash
                        onClicked: voice.OnStopAudioClick()
                    }
                }
            }
        }
    }
    ReasonsPanel {
        id: reasons

        objectName: "Reasons"
        onClosed: controller.CloseNegResultInfo()
    }
    SideMenu {
        id: menu

        currentScene: Scenes.SignCheckScene
        onDismissed: controller.OnMenuHideClick()
    }
}
