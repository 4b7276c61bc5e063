import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Description

// The rectangle that the open panel fills; the screen's adapter places it, and insets "container" and
// "content". The screen's animator moves controller.currentPosition in the states "ShowDescriptionPanel"
// and "HideDescriptionPanel".
Node {
    id: panel

    readonly property DescriptionPanelController controller: controller
    property alias animator: controller.animator
    property alias animatorLayer: controller.animatorLayer
    property alias scrollableTransform: controller.scrollableTransform
    property alias signInfoScreenImposer: controller.signInfoScreenImposer
    property alias container: container
    property alias content: content
    // It comes from the right edge, not from the bottom.
    property bool sideways: Viewport.landscape

    DescriptionPanelController {
        id: controller

        panelWidth: panel.width
        panelHeight: panel.height
        bnkName: title
        bnkDescription: description
        scrollViewContainer: scroll
        canvasContent: body
        audioPlayer: player
        audioControlScript: narration
        buttonAudioPlay: listen
        buttonAudioStop: silence
    }

    Button {
        readonly property real away: 1 - controller.currentPosition

        objectName: "DescriptionPanel"
        dock: Node.Fill
        anchoredPosition: panel.sideways ? Qt.point(away * panel.width, 0) : Qt.point(0, -away * panel.height)
        active: away < 1

        // Its far corners lie beyond the screen's edge.
        Panel {
            dock: Node.Fill
            offsetMin: Qt.point(0, -Theme.radius)
            offsetMax: Qt.point(0, 0)
            radius: panel.sideways ? 0 : Theme.radius
            border.width: Theme.hairline
            border.color: Theme.divider
        }
        Node {
            id: container

            dock: Node.Fill

            Node {
                id: content

                dock: Node.Fill

                Caption {
                    id: title

                    objectName: "DescriptionTitle"
                    x: Theme.margin
                    y: 40
                    width: tools.x - x
                    height: Math.max(implicitHeight, 110)
                    rich: true
                    fontSize: 62
                    fontWeight: Font.Medium
                }
                Row {
                    id: tools

                    x: content.width - width - Theme.gap / 2
                    y: 5

                    IconButton {
                        id: listen

                        objectName: "PlayNarration"
                        icon: "sound"
                        iconSize: 72
                        color: Theme.accent
                        fill: Theme.accentWash
                        onClicked: controller.PlayAudio()
                    }
                    IconButton {
                        id: silence

                        objectName: "StopNarration"
                        active: false
                        icon: "stop"
                        iconSize: 72
                        color: Theme.accentText
                        fill: Theme.accent
                        onClicked: controller.StopAudio()
                    }
                    IconButton {
                        objectName: "CloseDescription"
                        icon: "close"
                        iconSize: 72
                        color: Theme.mutedText
                        onClicked: controller.Hide()
                    }
                }
                Node {
                    id: player

                    objectName: "AudioPlayer"
                    y: title.y + title.height + 20
                    width: content.width
                    height: 130

                    AudioControlScript { id: narration }
                    IconButton {
                        objectName: "PlayPause"
                        dock: Node.Left
                        sizeDelta: "190,0"
                        icon: "play"
                        iconSize: 72
                        color: Theme.accent
                        onClicked: narration.PlayPause()
                    }
                    SeekSlider {
                        objectName: "Slider"
                        dock: Node.Fill
                        offsetMin: "190,0"
                        offsetMax: Qt.point(-Theme.margin, 0)
                        onPointerDown: narration.LockPointer()
                        onPointerUp: narration.ReleasePointer()
                        onValueChanged: narration.OnSliderValueChanged()
                    }
                }
                Node {
                    id: body

                    dock: Node.Fill

                    ScrollView {
                        id: scroll

                        dock: Node.Fill
                        contentHeight: description.height + 2 * Theme.margin

                        Caption {
                            id: description

                            objectName: "DescriptionText"
                            x: Theme.margin
                            width: scroll.width - 2 * x
                            rich: true
                            fontSize: 52
                            lineHeight: 1.15
                        }
                    }
                }
            }
        }
    }
}
