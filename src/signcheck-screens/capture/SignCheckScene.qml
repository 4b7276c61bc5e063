import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition
import Valmora.SignCheck

Page {
    id: page

    background: Theme.brandDeep

    SignCheckSceneImposer {
        cameraCloseButton: close
        cameraButtons: buttons
        appHelps: help.steps
        bnkNotFoundWarningRect: warning.rect
    }
    SignChecker { id: signChecker; signCheckerUI: ui }
    SignCheckerUI {
        id: ui

        bnk5000Front10BorderZoom: straight5000
        bnk5000Front10BorderAngle: tilted5000
        bnk2000FrontBorderZoom: straight2000
        bnk2000FrontBorderAngle: tilted2000
        bnk1000FrontBorderZoom: straight1000
        bnk1000FrontBorderAngle: tilted1000
        waitIndicator: ring
        signCheckHelpController: help.controller
        bnkDropdown: debug.selector
        debugToggle: debugToggle
        debugContent: debug
        resultPanel: debug.verdictPanel
        resultPanelText: debug.verdictText
        debugText: debug.debugText
        resultText: debug.resultText
        sparkPos1Image: debug.spark1
        sparkPos2Image: debug.spark2
        pos1Image: debug.photo1
        pos2Image: debug.photo2
        signCheckResultRowsController: debug.rows
        unavailableDialog: unavailable
        unavailableText: unavailable.message
    }
    MiniCam {
        id: miniCam

        capturePos1Button: first
        capturePos2Button: second
        resetButton: debug.reset
        editorPreview: debug.scanned
        signChecker: signChecker
        signCheckerUI: ui
        bnkModificationChecker: warning.controller
        customCameraSource: source
    }

    // What a display cut-out leaves free.
    Node {
        id: room

        dock: Node.Fill

        SafeAreaMover {}
    }
    // Between a cut-out and the buttons, and never so wide that the note's upper and lower edges are lost.
    Node {
        id: finder

        x: Math.max(room.x, Math.min((page.width - width) / 2, buttons.x - width))
        y: (page.height - height) / 2
        width: Math.min(buttons.x - room.x, page.height * 1.6)
        height: Math.min(page.height, width * 0.75)
        clip: true

        CameraPreview {
            id: preview

            tracking: false

            CustomCameraSource { id: source; view: preview.view }
        }
        RawImage {
            id: table

            dock: Node.Fill
            active: false

            PictureWhileShown { path: "Camera/empty_table.jpg" }
        }
        Node {
            readonly property bool showsNotes: table.active
            // The analysis scales a photo by its width, so the frames follow the picture's width.
            readonly property real photoWidth: preview.picture.active ? preview.picture.width : finder.width

            sizeDelta: Qt.point(photoWidth, photoWidth * 0.75)

            AlignmentFrame { id: straight5000; value: 5000 }
            AlignmentFrame { id: tilted5000; value: 5000; tilted: true }
            AlignmentFrame { id: straight2000; value: 2000 }
            AlignmentFrame { id: tilted2000; value: 2000; tilted: true }
            AlignmentFrame { id: straight1000; value: 1000 }
            AlignmentFrame { id: tilted1000; value: 1000; tilted: true }
        }
    }
    WaitRing { id: ring; objectName: "WaitRing" }
    Node {
        id: buttons

        dock: Node.Right
        sizeDelta: "330,0"

        ShutterButton { id: first; objectName: "Capture1"; caption: "1 / 2"; onClicked: miniCam.CapturePhotoInFirstPosition() }
        ShutterButton { id: second; objectName: "Capture2"; caption: "2 / 2"; onClicked: miniCam.CapturePhotoInSecondPosition() }
    }
    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }

        IconButton {
            id: close

            objectName: "CloseCheck"
            dock: Node.TopRight
            sizeDelta: "330,230"
            visible: !help.shown
            icon: "close"
            color: "white"
            fill: Theme.brandDeep
            onClicked: ui.OnBackClick()
        }
        Node {
            dock: Node.Fill
            active: ui.offersDebug

            SafeAreaMover {}
            Switch {
                id: debugToggle

                objectName: "DebugToggle"
                x: Theme.margin
                y: Theme.gap
                onValueChanged: ui.OnDebugToggleChanged()
            }
            CheckDebugPanel {
                id: debug

                capture: miniCam
                checker: signChecker
                selector.onValueChanged: ui.BnkDropdownValueChanged()
            }
        }
    }
    CheckHelp { id: help; table: table; shutterRoom: buttons.width }
    NoteWarning { id: warning }
    Dialog {
        id: unavailable

        objectName: "Unavailable"
        acceptKey: "Close"
        onAccepted: ui.OnBackClick()
    }
}
