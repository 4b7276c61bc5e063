import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Description
import Valmora.Feature

Page {
    id: page

    readonly property bool hasSign: controller.signName !== ""
    readonly property color shade: "#cc000000"

    component Arrow: IconButton {
        sizeDelta: "200,260"
        iconSize: 68
        color: "white"
        fill: Qt.alpha(Theme.brandDeep, 0.72)
    }

    SignInfoScreenImposer {
        id: imposer

        canvasTop: topBar
        canvasDynamicTop: dynamicTop
        canvasDynamicBottom: dynamicBottom
        topPanelContent: topBar.inner
        dynamicTopPanelContent: dynamicInner
        canvasBottom: previewBar
        canvasLeftRightButtons: arrows
        panelDescriptionCanvas: description
        panelDescriptionContainer: description.container
        descriptionContent: description.content
        helpsCloseButton: hint.closeButton
        appHelpsPlaySignRound: playRound
        appHelpsDynamicModeRound: tryRound
        menuPanel: menu.panel
    }
    // Before the controller, which would otherwise begin dynamic mode with the readings of the last time.
    AccelerometerInput { id: accelerometer }
    Node {
        objectName: "Compass"

        AndroidCompassProvider { id: provider }
        CompassHelper { id: helper; androidCompassProvider: provider }
        CompassInput { id: compass; compassHelper: helper }
    }
    SignInfoController {
        id: controller

        contentCanvas: stage
        signPictureCanvas: stage.picture
        canvasForSignMarks: marks
        canvasTop: topBar
        canvasBottom: previewBar
        statusBarBg: statusBar
        dynamicCanvasTop: dynamicTop
        dynamicCanvasBottom: dynamicBottom
        dynamicModeIcon: modeIcon
        accelerometerInput: accelerometer
        compassInput: compass
        signSelectionImage: stage.frame
        signSelectionBackground: stage.frame.background
        textTitle: topBar.title
        dynamicTextTitle: dynamicTitle
        helpsController: helps
        banknoteTransformer: stage.transformer
        descriptionPanelController: description.controller
        signInfoSceneAnimator: animator
        playSignButton: previewBar.playButton
        pauseSignButton: previewBar.pauseButton
        tryDynamicModeAnimator: previewBar.invitationAnimator
        dynamicModeButton: modeSwitch.face
    }
    HelpsController { id: helps; helpsContainer: hint; helpsIcon: hint.picture; infoText: hint.caption }
    Animator {
        id: animator

        Clip {
            name: "SignInfoSceneShowMenu"
            duration: Theme.slide
            Curve { target: menu; property: "openness"; values: [0, 1]; fromCurrent: true }
        }
        Clip {
            name: "SignInfoSceneHideMenu"
            duration: Theme.slide
            Curve { target: menu; property: "openness"; values: [1, 0]; fromCurrent: true }
        }
        Clip {
            name: "ShowDescriptionPanel"
            layer: 1
            duration: Theme.slide
            Curve { target: description.controller; property: "currentPosition"; values: [0, 1]; fromCurrent: true }
        }
        Clip {
            name: "HideDescriptionPanel"
            layer: 1
            duration: Theme.slide
            Curve { target: description.controller; property: "currentPosition"; values: [1, 0]; fromCurrent: true }
            Cue { onReached: controller.OnDescriptionPanelHided() }
        }
    }

    // What the bars and the description panel leave of the screen. The note runs on beneath them.
    Node {
        id: view

        dock: Node.Fill

        Icon { name: "banknote"; sizeDelta: "400,400"; active: !page.hasSign; color: Theme.disabled }
        NoteStage { id: stage; screen: controller }
        Node {
            id: arrows

            dock: Node.Fill
            active: page.hasSign

            Arrow { objectName: "Previous"; dock: Node.CenterLeft; icon: "chevron_left"; onClicked: controller.OnPrevBntClick() }
            Arrow { objectName: "Next"; dock: Node.CenterRight; icon: "chevron_right"; onClicked: controller.OnNextBntClick() }
        }
        ActionHint { id: hint; onClicked: controller.ShowDynamicModeHelps(); onDismissed: helps.Hide() }
    }

    // On a wide screen the marks stand beside the play button, which leaves the height to the note, and keep
    // to what the description panel leaves of the width.
    Panel {
        readonly property real room: Viewport.landscape
                                     ? Math.min(previewBar.width / 2 - 560, view.width - previewBar.x - 420 - Theme.gap)
                                     : page.width - 2 * Theme.margin
        readonly property real above: previewBar.offsetMin.y

        dock: Node.BottomCenter
        anchoredPosition: Viewport.landscape ? Qt.point(previewBar.x + 420 + (room - page.width) / 2, above + 60)
                                             : Qt.point(0, Math.max(view.offsetMin.y, above + 270) + Theme.gap)
        sizeDelta: Qt.point(marks.implicitWidth, 150)
        localScale: Qt.vector3d(1, 1, 1).times(Math.min(1, room / Math.max(width, 1)))
        active: page.hasSign
        radius: height / 2
        color: Qt.alpha(Theme.brandDeep, 0.86)

        Node {
            id: marks

            objectName: "Marks"
            dock: Node.Fill

            LayoutGroup { vertical: false; leftPadding: 12; rightPadding: 12 }
        }
    }
    PreviewBar {
        id: previewBar

        screen: controller
        active: page.hasSign
        textTop: name.parent.y + name.y + name.height + Theme.gap
        switchWidth: modeSwitch.sizeDelta.x - 2 * modeSwitch.anchoredPosition.x
    }
    Node {
        id: dynamicBottom

        objectName: "DynamicBottom"
        dock: Node.Bottom
        active: false

        // Runs on below the safe area.
        Panel { dock: Node.Fill; offsetMin: "0,-400"; radius: 0; color: page.shade; active: !Viewport.landscape }
    }
    // Stays in its corner in both modes, over the bar of each.
    Node {
        dock: Node.Fill
        offsetMin: previewBar.offsetMin
        offsetMax: previewBar.offsetMax
        active: page.hasSign

        ModeSwitch {
            id: modeSwitch

            dock: Node.BottomRight
            // Where the bar's other buttons have their faces, and clear of the play button in the middle.
            anchoredPosition: "-32,30"
            sizeDelta: Qt.point(Math.min(implicitWidth, parent.width / 2 - 105 - Theme.gap - 32), implicitHeight)
            actionsCanvas: page
            previewText: topBar.title.text
        }
    }

    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }

        // The feature's name, which opens its description.
        Button {
            id: name

            objectName: "SignName"
            x: (view.width - width) / 2
            y: Theme.barHeight + Theme.gap
            width: Math.min(nameText.implicitWidth + 210, view.width - 2 * Theme.margin)
            height: Math.max(nameText.implicitHeight + 48, 130)
            active: page.hasSign && opacity > 0
            opacity: 1 - description.controller.currentPosition
            onClicked: description.controller.Show()

            Panel {
                dock: Node.Fill
                radius: 65
                color: name.pressed ? Theme.accentWash : Theme.surface
                border.width: Theme.hairline
                border.color: Theme.divider
            }
            Caption {
                id: nameText

                x: 60
                width: name.width - 205
                height: name.height
                rich: true
                text: controller.signName
                fontWeight: Font.Medium
            }
            Icon { name: "info"; dock: Node.CenterRight; anchoredPosition: "-36,0"; sizeDelta: "76,76"; color: Theme.accent }
        }
        DescriptionPanel {
            id: description

            animator: animator
            animatorLayer: 1
            scrollableTransform: view
            signInfoScreenImposer: imposer
        }
        TopBar {
            id: topBar

            onClicked: controller.OnBackCall()
            actions: IconButton { objectName: "Menu"; icon: "menu"; onClicked: controller.OnMenuShowClick() }
        }
        Panel {
            id: dynamicTop

            objectName: "DynamicTop"
            dock: Node.Top
            active: false
            radius: 0
            color: page.shade

            Node {
                id: dynamicInner

                dock: Node.Fill

                IconButton {
                    objectName: "Back"
                    dock: Node.Left
                    sizeDelta: "210,0"
                    icon: "back"
                    color: "white"
                    onClicked: controller.OnActionClicked()
                }
                Caption {
                    id: dynamicTitle

                    dock: Node.Fill
                    offsetMin: "210,0"
                    offsetMax: "-210,0"
                    color: "white"
                    fontSize: Theme.titleSize
                    fontWeight: Font.Medium
                    shrink: true
                }
                RawImage {
                    id: modeIcon

                    dock: Node.CenterRight
                    anchoredPosition: Qt.point(-Theme.margin, 0)
                    sizeDelta: "110,110"

                    InitColorBySignType { images: [modeIcon]; isInitBySignType: true }
                }
            }
        }
    }
    RawImage {
        id: statusBar

        objectName: "StatusBar"
        dock: Node.Top

        StatusBarUiMover { isHeight: true }
    }

    // Where the guided tour puts its highlights.
    Node { id: playRound; objectName: "PlaySignRound"; dock: Node.BottomCenter; sizeDelta: "210,210" }
    Node { id: tryRound; objectName: "DynamicModeRound"; dock: Node.BottomRight; sizeDelta: Qt.point(modeSwitch.sizeDelta.x + 64, 270) }

    SideMenu { id: menu; currentScene: Scenes.SignInfoScene; onDismissed: controller.OnMenuHideClick() }
}
