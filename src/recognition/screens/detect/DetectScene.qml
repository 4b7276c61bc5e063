import QtQuick
import Valmora.Engine
import Valmora.Camera
import Valmora.Foundation
import Valmora.Recognition

Page {
    id: page

    readonly property color shade: "#a60b1f28"

    background: Theme.brandDeep

    CameraPreview {
        id: preview

        CameraDeviceSource { id: device; view: preview.view }
        CameraController { id: camera; cameraDevice: device }
    }
    DetectSceneControllerLibAr {
        id: controller

        cameraView: preview.view
        detectedTargetText: targetText
        detectedBanknoteText: banknoteText
        detectDebugText: reasonText
        bnkBorderEl: frame
        bnkBorderController: frame.controller
        bnkUIBorderColor: "#4be38f"
        moveCameraOnBnkImage: hint
        turnOver10RubBnk: turnOver
    }
    DetectSceneImposer {
        controller: controller
        cameraTopPanel: topPanel
        cameraCloseButton: close
        bnkBorderContainer: frameContainer
        bnkBorderAspectRatio: frame
        bnkIcon: noteIcon
        debugPanel: debugPanel
    }

    RawImage {
        dock: Node.Top
        color: page.shade

        StatusBarUiMover { isHeight: true }
    }
    Node {
        dock: Node.Fill

        StatusBarUiMover { isTopMargin: true }

        Node {
            id: frameContainer

            dock: Node.Fill

            NoteFrame { id: frame; objectName: "NoteFrame" }
            Node {
                id: hint

                objectName: "PointHint"
                dock: Node.Fill

                RawImage {
                    id: noteIcon

                    anchoredPosition: "0,110"
                    sizeDelta: "480,1040"
                    drawing: "Image/Icon/note_outline"
                    alpha: 0.9
                }
                Panel {
                    dock: Node.BottomCenter
                    anchoredPosition: Qt.point(0, Viewport.landscape ? 50 : 220)
                    sizeDelta: Qt.point(hintText.implicitWidth + 2 * Theme.margin, 150)
                    radius: height / 2
                    color: page.shade

                    Caption {
                        id: hintText

                        anchors.centerIn: parent
                        key: "MoveCameraOnBnk"
                        color: "white"
                    }
                }
            }
            Panel {
                id: turnOver

                objectName: "TurnOver"
                sizeDelta: Qt.point(1120, prompt.height + 400)
                color: "#e60b1f28"

                Icon {
                    dock: Node.TopCenter
                    anchoredPosition: "0,-90"
                    sizeDelta: "160,160"
                    name: "flip"
                    color: Theme.brandAccent
                }
                Caption {
                    id: prompt

                    x: Theme.margin
                    y: 310
                    width: turnOver.width - 2 * x
                    key: "Bnk10RubBackTurnOver"
                    alignment: Qt.AlignHCenter
                    color: "white"
                    fontSize: Theme.titleSize - 6
                }
            }
        }
        RawImage {
            id: topPanel

            dock: Node.Top
            color: page.shade

            Node {
                dock: Node.Fill

                SafeAreaMover {}
                IconButton {
                    objectName: "Torch"
                    dock: Node.Left
                    sizeDelta: "210,0"
                    icon: "torch"
                    color: device.torchOn ? Theme.gold : "white"
                    onClicked: {
                        if (device.torchOn) {
                            camera.SetTorchModeAlwaysOff();
                            camera.DeactivateTorchMode();
                        } else {
                            camera.SetTorchModeAlwaysOn();
                        }
                    }
                }
                Caption {
                    dock: Node.Fill
                    sizeDelta: "-420,0"
                    key: "Autodetect"
                    alignment: Qt.AlignCenter
                    color: "white"
                    fontWeight: Font.Medium
                }
            }
            IconButton {
                id: close

                objectName: "Close"
                dock: Node.Right
                sizeDelta: "210,0"
                icon: "close"
                color: "white"
                onClicked: controller.OnBackClick()
            }
        }
        RawImage {
            id: debugPanel

            dock: Node.Bottom
            sizeDelta: Qt.point(0, debugLines.height)
            color: page.shade
            active: false

            Column {
                id: debugLines

                padding: Theme.gap

                Caption { id: targetText; color: "white"; fontSize: Theme.smallSize }
                Caption { id: banknoteText; color: "white"; fontSize: Theme.smallSize }
                Caption { id: reasonText; color: "white"; fontSize: Theme.smallSize }
            }
        }
    }
}
