import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell
import Valmora.Description
import Valmora.AllSigns

Page {
    id: page

    component Slide: Clip {
        id: slide

        property alias target: curve.target
        property alias moved: curve.property
        property real to

        duration: Theme.slide

        Curve { id: curve; values: [0, slide.to]; fromCurrent: true }
    }

    AllSignsSceneImposer {
        id: imposer

        menuPanel: menu.panel
        canvasTop: topPanel
        topPanelContent: topContent
        buttonBnkInfo: info
        bnkNameText: title
        modificationButton: yearButton
        closeForIosButton: close
        modificationsContainer: yearsContent
        closeModificationBottomBtn: belowYears
        closeModificationTopBtn: aboveYears
        buttonsPanel: tabs
        signTypesContainer: types
        signButtons: note.marks
        canvasTouchContent: noteArea
        banknoteCanvas: note
        frontImage: note.front
        reverseImage: note.reverse
        frontImageShadow: note.front.shadow
        reverseImageShadow: note.reverse.shadow
        rotateButton: note.rotate
        rotateIcon: note.rotate.image
        staticRotateButton: staticRotate
        staticRotateIcon: staticRotate.image
        panelDescriptionCanvas: description
        panelDescriptionContainer: description.container
        descriptionContent: description.content
    }
    AllSignsScene {
        id: controller

        allSignsSceneImposer: imposer
        descriptionPanelController: description.controller
        titleText: title
        modificationName: year
        banknoteCanvas: note
        frontImage: note.front
        bottomImage: note.reverse
        signButtonsObject: note.marks
        signTypes: types
        closeModificationsListBtn: yearsCatcher
        modificationsList: years
        modificationsPanelAnimator: yearsAnimator
        allSignsSceneAnimator: animator
        panelDescription: description
    }
    Animator {
        id: animator

        Slide { name: "AllSignsSceneShowMenu"; target: menu; moved: "openness"; to: 1 }
        Slide { name: "AllSignsSceneHideMenu"; target: menu; moved: "openness" }
        Slide { name: "ShowDescriptionPanel"; layer: 1; target: description.controller; moved: "currentPosition"; to: 1 }
        Slide { name: "HideDescriptionPanel"; layer: 1; target: description.controller; moved: "currentPosition" }
    }
    Animator {
        id: yearsAnimator

        Slide { name: "OpenModificationsPanel"; target: years; moved: "openness"; to: 1 }
        Slide { name: "CloseModificationsPanel"; target: years; moved: "openness" }
    }

    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }
        Node {
            id: noteArea

            dock: Node.Fill

            FlippingNote {
                id: note

                screen: controller

                NoteClearance { imposer: imposer; button: info; gap: Theme.gap }
            }
        }
        IconButton {
            id: staticRotate

            objectName: "StaticRotate"
            sizeDelta: "230,230"
            active: false
            icon: "flip"
            iconSize: 76
            color: Theme.accentText
            fill: Theme.accent
            onClicked: controller.OnRotateButtonClick(note)
        }
        Node {
            dock: Node.BottomLeft
            anchoredPosition: Qt.point(Theme.gap, tabs.height + Theme.gap)

            IconButton {
                id: info

                objectName: "BanknoteInfo"
                dock: Node.BottomLeft
                sizeDelta: "180,180"
                icon: "info"
                iconSize: 80
                color: Theme.accent
                fill: Theme.surface
                onClicked: controller.OnBanknoteInfoCall()
            }
        }
        Button {
            id: tabs

            dock: Node.Bottom

            Panel { dock: Node.Fill; radius: 0 }
            Node {
                id: types

                objectName: "SignTypes"
                dock: Node.Fill

                TypeTab { objectName: "LumenSign"; type: 1; icon: "light"; screen: controller }
                TypeTab { objectName: "LoupeSign"; type: 2; icon: "loupe"; screen: controller }
                TypeTab { objectName: "InclineSign"; type: 3; icon: "tilt"; screen: controller }
                TypeTab { objectName: "TouchSign"; type: 4; icon: "touch"; screen: controller }
            }
        }
        DescriptionPanel {
            id: description

            animator: animator
            animatorLayer: 1
        }
        Button {
            id: years

            property real openness: 0

            dock: Node.Top
            anchoredPosition: Qt.point(0, height * (1 - openness) - topPanel.height)
            sizeDelta: "0,150"
            active: openness > 0

            Panel { dock: Node.Fill; radius: 0 }
            Node {
                id: yearsContent

                dock: Node.Fill

                Node {
                    objectName: "Modifications"
                    dock: Node.Right
                    anchoredPosition: Qt.point(-Theme.gap, 0)
                    sizeDelta: Qt.point(implicitWidth, 0)

                    LayoutGroup { vertical: false }
                }
            }
        }
        Button {
            id: topPanel

            dock: Node.Top

            // It reaches up behind the status bar.
            Panel { dock: Node.Fill; offsetMax: "0,400"; radius: 0 }
            Node {
                id: topContent

                dock: Node.Fill

                IconButton {
                    objectName: "Menu"
                    dock: Node.Left
                    sizeDelta: "250,0"
                    icon: "menu"
                    onClicked: controller.OnMenuShowClick()
                }
                Caption {
                    id: title

                    dock: Node.Fill
                    offsetMin: "270,0"
                    alignment: Qt.AlignCenter
                    fontSize: Theme.titleSize
                    fontWeight: Font.Medium
                }
                Button {
                    id: yearButton

                    objectName: "ModificationButton"
                    dock: Node.Right
                    sizeDelta: "340,0"
                    visible: year.text !== ""
                    onClicked: controller.OpenModificationsList()

                    Panel {
                        sizeDelta: "270,116"
                        radius: height / 2
                        color: Theme.accentWash

                        Caption { id: year; x: 38; height: parent.height; color: Theme.accent; fontWeight: Font.Medium }
                        Icon {
                            dock: Node.CenterRight
                            pivot: "0.5,0.5"
                            anchoredPosition: "-56,0"
                            sizeDelta: "60,60"
                            eulerAngles: Qt.vector3d(0, 0, 180 * years.openness)
                            name: "chevron_down"
                            color: Theme.accent
                        }
                    }
                }
                IconButton { id: close; dock: Node.Right; icon: "close"; onClicked: controller.OnBackCall() }
            }
        }
        Node {
            id: yearsCatcher

            dock: Node.Fill
            active: false

            Button { id: aboveYears; dock: Node.Top; onClicked: controller.CloseModificationsList() }
            Button {
                id: belowYears

                dock: Node.Fill
                onClicked: controller.CloseModificationsList()

                RawImage { dock: Node.Fill; color: Theme.scrim; opacity: years.openness / 2 }
            }
        }
    }
    SideMenu {
        id: menu

        currentScene: Scenes.AllSignsScene
        onDismissed: controller.OnMenuHideClick()
    }
    ReviewPrompt {}
}
