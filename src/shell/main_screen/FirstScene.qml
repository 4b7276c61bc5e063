import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

Page {
    id: page

    orthographicSize: 800

    // In portrait the caption grows up from 30 units above its area's foot towards the wordmark, which a
    // tall status bar pushes down. On a squarer screen the caption, and then the wordmark, get smaller
    // rather than run into each other. This is the room that the wordmark leaves below it, beside that
    // much of caption.
    function nameRoom(caption: real): real {
        const foot = captionArea.parent.y + captionArea.y + captionArea.height - 30;
        return foot - caption - Theme.gap / 2 - (name.parent.y + name.y);
    }

    CloseApp {}
    FirstSceneController {
        id: controller

        gallery: carousel
        currentBnkText: caption
        autoDetectLoadController: cameraWarning.controller
    }
    FirstSceneImposer {
        firstSceneController: controller
        settingsButton: settings
        appInfoButton: information
        autoDetectButton: camera
        textAppName: name
        textBnkNameContainer: captionArea
        textBnkName: caption
        gallery: swipeArea
        galleryItemArea: frontArea
    }
    GalleryInputController {
        id: input

        gallery: carousel
        animator: shift
        swipeAreaTransform: swipeArea
        clickAreaTransform: frontArea
        screenRectTransform: page
    }
    Gallery {
        id: carousel

        elements: Array.from(ring.children, note => note.element)
        galleryTransform: ring
        firstSceneController: controller
    }
    Animator {
        id: shift

        Clip {
            name: "ShiftAnimation"
            duration: 400

            Curve { target: input; property: "moveValue"; values: [0, 1]; easing: Easing.OutQuad }
            Curve { target: input; property: "isMoveByAnim"; values: [1, 0] }
            Cue { at: 1; onReached: input.OnAnimationEnds() }
        }
    }
    // News starts here, so nothing is sent or received before the licence is accepted.
    Node { PushRegistration {} }

    BrandBackdrop {}
    Node {
        id: swipeArea

        dock: Node.Fill
    }
    Node {
        id: frontArea

        objectName: "FrontNote"
        dock: Node.Fill
        aspectMode: Node.WidthFromHeight

        // The camera's space, which fills the screen's height.
        Node {
            dock: Node.Center
            scale: page.height / (2 * page.orthographicSize)

            Node {
                id: ring

                dock: Node.Center

                CarouselNote { slot: -4; value: "5"; year: "1997" }
                CarouselNote { slot: -3; value: "10"; year: "2004" }
                CarouselNote { slot: -2; value: "50"; year: "2004" }
                CarouselNote { slot: -1; value: "100"; year: "2022" }
                CarouselNote { slot: 0; value: "200"; year: "2017" }
                CarouselNote { slot: 1; value: "500"; year: "2010" }
                CarouselNote { slot: 2; value: "1000"; year: "2025" }
                CarouselNote { slot: 3; value: "2000"; year: "2017" }
                CarouselNote { slot: 4; value: "5000"; year: "2023" }
            }
        }
    }
    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true; addStatusBarValue: Viewport.landscape ? -50 : 0 }
        Wordmark {
            id: name

            objectName: "AppName"
            transformOrigin: Item.Top
            scale: Viewport.landscape ? 1 : Math.max(0.5, Math.min(1, page.nameRoom(1.2 * caption.fontSize) / height))
        }
    }
    // Of one width on every screen, which keeps the caption clear of the buttons in landscape.
    Node {
        anchors.centerIn: parent
        width: 2560
        height: page.height

        Node {
            id: captionArea

            dock: Node.Fill

            Caption {
                id: caption

                objectName: "NoteCaption"
                color: "white"
                fontSize: Viewport.landscape ? 64 : Math.max(64, Math.min(88, Math.floor(page.nameRoom(90) / 1.2)))
                fontWeight: Font.Medium
            }
        }
    }
    MainButton {
        id: settings

        objectName: "Settings"
        pivot: Viewport.landscape ? "0.5,0.5" : "0,0.5"
        icon: "settings"
        key: "Settings"
        onClicked: controller.OnSettingsClick()
    }
    IconButton {
        id: camera

        objectName: "Camera"
        dock: Node.BottomCenter
        pivot: "0.5,0.5"
        sizeDelta: "240,240"
        iconSize: 120
        icon: "camera"
        color: Theme.brandDeep
        fill: Theme.brandAccent
        onClicked: controller.OnAutoDetectClick()
    }
    MainButton {
        id: information

        objectName: "Information"
        pivot: Viewport.landscape ? "0.5,0.5" : "1,0.5"
        icon: "info"
        key: "InfoPage"
        onClicked: controller.OnAppInfoClick()
    }
    CameraWarning { id: cameraWarning }
}
